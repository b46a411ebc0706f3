#pragma once

#include "app/ui/pop_setter.h"

namespace oona {

class Animator;
class Image;
class Text;

/// A popup that presents something the player has won, with one button to put it away.
class PrizePopup : public PopSetter {
 public:
  static void Describe(Type<PrizePopup>& type);

 protected:
  void Present(std::string_view state) const;
  virtual void ClickedBtnClose() { Close(""); }
  void Close(const Value& answer) const;

  Ref<Text> title;

 private:
  Ref<Text> close;
  Ref<Animator> popAni;
};

class RescuePopSetter final : public PrizePopup {
 public:
  static void Describe(Type<RescuePopSetter>& type);

  void Init(const std::string& cat_id);

 private:
  Ref<Image> cat;
};

/// The IQ for a challenge.
class IQBonusPopSetter final : public PrizePopup {
 public:
  static void Describe(Type<IQBonusPopSetter>& type);

  void Init(int bonus_iq);

 private:
  Ref<Text> bonusIQ;
};

/// Shows Catfood or coins that its opener has granted.
class OonaBonusPopSetter final : public PrizePopup {
 public:
  static void Describe(Type<OonaBonusPopSetter>& type);

  void Init(std::string_view bonus_type, int bonus_ea);

 private:
  Ref<Text> bonusCatfood;
  Ref<Text> bonusCoin;
};

/// Opens a box. It answers "next" when its clip has shown what was inside, and "close" from its button.
class RandomBoxPopSetter final : public PrizePopup {
 public:
  static void Describe(Type<RandomBoxPopSetter>& type) { type.Extends<PrizePopup>(); }

  void Init(bool isOK);
  void ClosePop() const { AnswerAndFinish("next"); }

 private:
  void ClickedBtnClose() override { Close("close"); }
};

/// Passes the end of the box's clip on to its popup.
class RandomBoxPopTrigger final : public Component {
 public:
  static void Describe(Type<RandomBoxPopTrigger>& type);

 private:
  void ClosePop() { body->ClosePop(); }

  Ref<RandomBoxPopSetter> body;
};

}  // namespace oona
