#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

class CardReverseItem;
class Image;

/// Sixteen cards, face down, among which to find the ace of clubs. It is there only in true mode,
/// which content switches on and off, and which lays every card face up.
class CardReverseGame final : public Component {
 public:
  static void Describe(Type<CardReverseGame>& type);

  bool IsTrueMode() const { return !trueCard.empty(); }
  /// Fails the stage once no card that the player has turned is still up.
  void CheckGameOver() const;

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override { CreateCards(); }

  void CreateCards();
  void CardFlipOn();
  void CardFlipOff();

  Ref<SceneObject> prefCard;
  Ref<SceneObject> cardPivot;
  std::map<std::string, Ref<CardReverseItem>> cards;
  /// The card that shows the ace in place of its own face.
  std::string trueCard;
};

/// One card. Its animator has the states `Front` and `Back`, which end with `EndFront` and `EndBack`.
class CardReverseItem final : public Component, public ClickHandler {
 public:
  static void Describe(Type<CardReverseItem>& type);

  void Init(CardReverseGame& table, std::string name);
  /// The ace, once shown, stays on the face until the card is down again.
  void SetTrueCard(bool isOn);
  /// Turns the card the way that the table's mode asks for.
  void Reverse_AllTarget();
  /// The player has turned it, and it is not down again yet.
  bool IsAnimating() const { return isPlaying; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  static constexpr float CARD_VIEWTIME_LIMIT = 0.5F;

  void OnUpdate() override;

  void ShowFace(std::string_view name) const;
  void Play(std::string_view state) const;
  void EndFront();
  void EndBack();

  Ref<Image> front;
  /// Seconds until it turns back.
  float cardViewTime = 0;
  Ref<CardReverseGame> body;
  /// Its own name.
  std::string fakeCard;
  bool isTrueCard = false;
  bool isPlaying = false;
};

}  // namespace oona
