#pragma once

#include <string>

#include "app/ui/offer_popup.h"

namespace oona {

class Image;

/// The offer of a bonus game. It only reports how the player wants to pay: whoever starts the game takes
/// the Catfood.
class BonusOffer : public AdRequesterFor<AdPlacement::Roulette, PayOrWatchPopup> {
 public:
  static void Describe(Type<BonusOffer>& type);

  void SetCallback(SceneObject* target, std::string callbackCatfoodRoulette, std::string callbackAdsRoulette);

 protected:
  /// `shownPrice` is the price as the button words it, with or without its sign.
  void ShowBonusOffer(int shownPrice);

 private:
  bool Accept(bool isAds) final;

  Callback callbackCatfoodGame;
  Callback callbackAdsGame;
};

/// Offers rock-paper-scissors, and shows what it is played for.
class TryRPSGamePopSetter final : public BonusOffer {
 public:
  static void Describe(Type<TryRPSGamePopSetter>& type);

  void Init(const std::string& item, int ea, const std::string& cat_id);

 private:
  void ShowPrize(const std::string& item, int ea, const std::string& cat_id) const;

  Ref<Image> spCat;
  Ref<Text> catfood;
  Ref<Text> coin;
  Ref<SceneObject> randomBox;
  /// Behind an amount.
  Ref<Image> pricePanel;
};

class TryRoulettePopSetter final : public BonusOffer {
 public:
  static void Describe(Type<TryRoulettePopSetter>& type);

  void Init();
};

}  // namespace oona
