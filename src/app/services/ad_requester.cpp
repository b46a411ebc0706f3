#include "app/services/ad_requester.h"

#include "app/app_manager.h"
#include "app/services/ad_mob_manager.h"

namespace oona {

void AdRequester::RequestAd() {
  if (IsAdPending()) return;
  phase = Phase::Watching;
  AdMobManager::Instance().ShowAds(GetPlacement(), &Object(), InfoOf(GetPlacement()).resultMethod);
}

void AdRequester::OnAdMobResult(AdMobResult rst) {
  // A reload that fails reports here too. Answering that with a notice and another reload would go on
  // for as long as the network is down.
  if (phase != Phase::Watching) return;

  AdMobManager& ads = AdMobManager::Instance();
  switch (rst) {
    case AdMobResult::Clear:
      phase = Phase::Rewarding;
      // On the service, so that the wait outlasts this popup's being switched off.
      ads.StartRoutine(DelayAdsResult(this));
      break;
    case AdMobResult::Closed:
      phase = Phase::Idle;
      ads.Reset(GetPlacement());
      break;
    case AdMobResult::LoadFail:
    case AdMobResult::ShowFail:
      phase = Phase::Idle;
      AppManager::CreateAdsNoticePop("AdsLoadFail");
      ads.Reset(GetPlacement());
      OnAdFailure();
      break;
    case AdMobResult::NotLoaded:
    case AdMobResult::NotYet:
      phase = Phase::Idle;
      AppManager::CreateAdsNoticePop("AdsNotYet");
      break;
    case AdMobResult::None:
    case AdMobResult::Loaded:
    case AdMobResult::Opening:
      break;
  }
}

Routine AdRequester::DelayAdsResult(Ref<AdRequester> requester) {
  const AdPlacement placement = requester->GetPlacement();
  co_await Seconds(Global::DELAY_ADS_RESULT);
  AdMobManager::Instance().Reset(placement);
  if (!requester) co_return;
  requester->phase = Phase::Idle;
  requester->OnAdReward();
}

}  // namespace oona
