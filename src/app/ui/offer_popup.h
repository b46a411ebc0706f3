#pragma once

#include <string_view>

#include "app/services/ad_requester.h"

namespace oona {

/// A popup that offers something for a stage, for Catfood or for watching an ad. Once it is bought it
/// tells its requester and closes. Derive from `OfferPopupFor`.
class OfferPopup : public AdRequester {
 public:
  static void Describe(Type<OfferPopup>& type);

  void Init(int stage_id);

 protected:
  struct Terms {
    /// The interface text that makes the offer.
    std::string_view textKey;
    /// Negative, like the prices in `Global`.
    int price = 0;
    /// What analytics calls the ad's reward; it is not logged without a name.
    std::string_view rewardedPosition;
    /// Whether the ad's reward rings the till.
    bool hasRewardSound = true;
  };

  virtual Terms GetTerms() const = 0;
  /// Writes what is bought to the save. It runs in the payment's transaction, so it must do nothing else.
  virtual void Store(int stage_id) = 0;
  /// Puts the balance that a payment has left on the scene's counter.
  virtual void ShowBalance(int catfood) = 0;

 private:
  void ClickedBtnAdsFree();
  void ClickedBtnUseCatfood();
  void OnAdReward() final;

  /// Stores the price and what it buys, or neither.
  bool Buy(int price);

  Ref<Text> comment;
  Ref<Text> adsFree;
  Ref<Text> useCatfood;
  Ref<Button> btnAdsFree;
  Ref<Button> btnUseCatfood;

  int targetStage = -1;
  bool isBought = false;
};

/// In its `Describe`, an offer calls `type.Extends<AdRequesterFor>()`.
template <AdPlacement kPlacement>
using OfferPopupFor = AdRequesterFor<kPlacement, OfferPopup>;

}  // namespace oona
