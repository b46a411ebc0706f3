#pragma once

#include "app/ui/pop_setter.h"

namespace oona {

class Button;
class Image;
class Text;

/// Tells the map what to do when the player is back from a stage that they have got past: walk on,
/// and ask for a review where the stage says so.
void PrepareMapReturn();

/// The success popup: what the clear has paid, and where to go next. Its buttons never close it.
class CorrectPopSetter final : public PopSetter {
 public:
  static void Describe(Type<CorrectPopSetter>& type);

  /// `iq` and `coin` are the balances before the clear.
  void Init(std::string correct_txt, int iq, int plus, int bonus, int coin, int plus_coin, const std::string& cat_id,
            bool is_bonusGame);
  void SetCallback(SceneObject* target, std::string goHomeName, std::string rouletteName, std::string nextLvName);
  /// The bonus game has been paid for.
  void InActiveRouletteButton();

 private:
  void ShowGains(int iq, int plus, int bonus, int coin, int plus_coin) const;
  void ShowCat(const std::string& cat_id) const;
  void ClickedBtnGoHome();
  void ClickedBtnRoulette();
  void ClickedBtnNextLv();
  static void Leave(const Callback& answer);

  Ref<Text> title, comment, rescue, goHome, roulette, nextLv;
  Ref<Text> plusPoint, bonusPoint, nextPoint, plusCoin, nextCoin;
  Ref<SceneObject> objIQ, objBonusIQ, rescueBox, popBgPanel;
  Ref<Image> cat;
  Ref<Button> btnRoulette;
  Callback callbackGoHome, callbackRoulette, callbackNextLv;
};

}  // namespace oona
