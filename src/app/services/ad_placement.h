#pragma once

#include <array>
#include <string_view>

namespace oona {

/// How a request for a rewarded ad ended. `Clear` is the only one that earns the reward.
enum class AdMobResult { None, Loaded, LoadFail, Opening, ShowFail, Closed, Clear, NotLoaded, NotYet };

/// The places in the game that offer a rewarded ad, each with an ad unit of its own.
enum class AdPlacement { Roulette, FailCatfood, UnLockStage, Shop, HintCatfood, ChainFail };

struct AdPlacementInfo {
  /// The key of its ad unit in config.yaml.
  std::string_view unitKey;
  /// What analytics calls a showing.
  std::string_view viewPosition;
  /// The method through which its requesters are answered.
  std::string_view resultMethod;
};

inline constexpr std::array<AdPlacementInfo, 6> kAdPlacements{{
    {"adsID_Roulette", "Roulette", "OnAdMobResult_Roulette"},
    {"adsID_FailCatfood", "AdsFailCatfood", "OnAdMobResult_FailCatfood"},
    {"adsID_UnLockStage", "AdsUnLockStage", "OnAdMobResult_UnLockStage"},
    {"adsID_Shop", "AdsShop", "OnAdMobResult_Shop"},
    {"adsID_HintCatfood", "AdsHintCatfood", "OnAdMobResult_HintCatfood"},
    {"adsID_ChainFail", "AdsChainFail", "OnAdMobResult_ChainFail"},
}};

constexpr const AdPlacementInfo& InfoOf(AdPlacement placement) {
  return kAdPlacements.at(static_cast<size_t>(placement));
}

}  // namespace oona
