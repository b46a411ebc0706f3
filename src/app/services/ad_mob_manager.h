#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "app/services/ad_placement.h"
#include "engine/device/ad_client.h"
#include "engine/scene/message.h"
#include "engine/scene/persistent.h"

namespace oona {

/// Keeps a rewarded ad ready for each placement, shows it on request with the game's sound off, and
/// tells the requester how it ended. Popups ask through `AdRequester`.
class AdMobManager final : public Persistent<AdMobManager> {
 public:
  static constexpr const char* kObjectName = "[AdMobManager]";

  /// Starts loading the placements that have never had an ad.
  void Init();

  /// Sends `callback` an `AdMobResult`: at the end of the frame in which the ad is over, or `NotLoaded`
  /// before this call returns.
  void ShowAds(AdPlacement placement, SceneObject* target, std::string_view callback);
  /// Drops the placement's ad and starts loading a new one.
  void Reset(AdPlacement placement);

  void ShowAds_Roulette(SceneObject* target, std::string_view callback) { ShowAds(Roulette, target, callback); }
  void ShowAds_FailCatfood(SceneObject* target, std::string_view callback) { ShowAds(FailCatfood, target, callback); }
  void ShowAds_UnLockStage(SceneObject* target, std::string_view callback) { ShowAds(UnLockStage, target, callback); }
  void ShowAds_Shop(SceneObject* target, std::string_view callback) { ShowAds(Shop, target, callback); }
  void ShowAds_HintCatfood(SceneObject* target, std::string_view callback) { ShowAds(HintCatfood, target, callback); }
  void ShowAds_ChainFail(SceneObject* target, std::string_view callback) { ShowAds(ChainFail, target, callback); }

  void Reset_Roulette() { Reset(Roulette); }
  void Reset_FailCatfood() { Reset(FailCatfood); }
  void Reset_UnLockStage() { Reset(UnLockStage); }
  void Reset_Shop() { Reset(Shop); }
  void Reset_HintCatfood() { Reset(HintCatfood); }
  void Reset_ChainFail() { Reset(ChainFail); }

 private:
  using enum AdPlacement;

  struct Slot {
    std::shared_ptr<RewardedAd> targetAd;
    /// The ad is loading or on screen: an event of it is still to come.
    bool isInUse = false;
    AdMobResult earnResult = AdMobResult::None;
    Callback requester;
  };

  void OnApplicationQuit() override { slots = {}; }

  Slot& SlotOf(AdPlacement placement) { return slots.at(static_cast<size_t>(placement)); }
  std::shared_ptr<RewardedAd> CreateRewardedAds(AdPlacement placement);
  void HandleRewardedAdEvent(AdPlacement placement, AdEvent event);
  void HandleRewardedAdLoaded(AdPlacement placement) { SlotOf(placement).isInUse = false; }
  void HandleRewardedAdFailedToLoad(AdPlacement placement) { MessageSander(placement, AdMobResult::LoadFail); }
  static void HandleRewardedAdOpening(AdPlacement placement);
  void HandleRewardedAdFailedToShow(AdPlacement placement) { MessageSander(placement, AdMobResult::ShowFail); }
  void HandleUserEarnedReward(AdPlacement placement) { SlotOf(placement).earnResult = AdMobResult::Clear; }
  void HandleRewardedAdClosed(AdPlacement placement);
  void MessageSander(AdPlacement placement, AdMobResult curruntResult);
  Routine DelaySanedMessage(AdPlacement placement, AdMobResult result);

  std::array<Slot, kAdPlacements.size()> slots;
  bool isFirstInit = false;
};

}  // namespace oona
