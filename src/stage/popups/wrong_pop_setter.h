#pragma once

#include "app/services/ad_requester.h"
#include "app/ui/offer_popup.h"

namespace oona {

class Image;

/// The fail popup: retry, and skip the stage or, on a replay, watch an ad for Catfood.
class WrongPopSetter final : public AdRequesterFor<AdPlacement::FailCatfood> {
 public:
  static void Describe(Type<WrongPopSetter>& type);

  void Init(std::string fail_txt);
  void SetCallback(SceneObject* target, std::string adsCatfoodName, std::string retryName, std::string skipName);

 private:
  void RefreshButtons();
  void ClickedBtnAdsCatfood();
  void ClickedBtnRetry();
  void ClickedBtnSkip();
  void ClosedGameSkipPop();
  void OnAdReward() override;

  Ref<Text> title, comment, adsCatfood, restCount, retry, skip;
  Ref<Button> btnAdsCatfood, btnSkip;
  Ref<Image> adsIcon;
  Ref<SceneObject> infinity;
  Callback callbackAdsCatfood, callbackRetry, callbackSkip;
};

/// Offers to count a stage as skipped.
class GameSkipPopSetter final : public OfferPopupFor<AdPlacement::FailCatfood> {
 public:
  static void Describe(Type<GameSkipPopSetter>& type) { type.Extends<AdRequesterFor>(); }

 private:
  Terms GetTerms() const override;
  void Store(int stage_id) override;
  void ShowBalance(int catfood) override;
};

/// Offers to refill a stage's tries, on the fail popup or on the map.
class ChargeRetryPopSetter final : public OfferPopupFor<AdPlacement::ChainFail> {
 public:
  static void Describe(Type<ChargeRetryPopSetter>& type) { type.Extends<AdRequesterFor>(); }

 private:
  Terms GetTerms() const override;
  void Store(int stage_id) override;
  void ShowBalance(int catfood) override;
};

}  // namespace oona
