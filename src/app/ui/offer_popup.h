#pragma once

#include <string>
#include <string_view>

#include "app/services/ad_requester.h"

namespace oona {

/// The two buttons of whatever can be had for Catfood or for watching an ad. It is had once.
class PayOrWatchPopup : public AdRequester {
 protected:
  /// Labels the buttons, and locks the first unless the balance covers `price`, which is negative.
  void ShowOffer(std::string priceText, int price);
  /// The player has pressed the Catfood button, or has watched the ad. False keeps the offer open.
  virtual bool Accept(bool isAds) = 0;

  void ClickedBtnAdsFree();
  void ClickedBtnUseCatfood();

  Ref<Text> comment;
  Ref<Text> adsFree;
  Ref<Text> useCatfood;
  Ref<Button> btnUseCatfood;

 private:
  void OnAdReward() final { isAccepted = Accept(true); }

  bool isAccepted = false;
};

/// A popup that offers something for a stage, for Catfood or for watching an ad. Once it is bought it
/// tells its requester and closes. Derive from `OfferPopupFor`.
class OfferPopup : public PayOrWatchPopup {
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
  bool Accept(bool isAds) final;
  /// Stores the price and what it buys, or neither.
  bool Buy(int price);

  Ref<Button> btnAdsFree;
  int targetStage = -1;
};

/// In its `Describe`, an offer calls `type.Extends<AdRequesterFor>()`.
template <AdPlacement kPlacement>
using OfferPopupFor = AdRequesterFor<kPlacement, OfferPopup>;

}  // namespace oona
