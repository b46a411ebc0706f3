#pragma once

#include "app/services/ad_placement.h"
#include "app/ui/pop_setter.h"

namespace oona {

/// Whatever has a button that trades a rewarded ad for something. It shows the notices, reloads the
/// placement and answers one request once; derive from `AdRequesterFor`.
class AdRequester : public PopSetter {
 protected:
  /// For the ad button. Does nothing while `IsAdPending`.
  void RequestAd();
  /// From the request until the ad has failed or its reward is granted. Other buttons that settle the
  /// same matter must do nothing meanwhile.
  bool IsAdPending() const { return phase != Phase::Idle; }

  /// Grants the reward and logs it, a moment after the ad was watched to its end. The popup may have
  /// been closed in that moment: the player has earned the reward all the same.
  virtual void OnAdReward() = 0;
  /// The ad could not be shown; the notice is open already.
  virtual void OnAdFailure() {}

  void OnAdMobResult(AdMobResult rst);

 private:
  enum class Phase { Idle, Watching, Rewarding };

  virtual AdPlacement GetPlacement() const = 0;
  static Routine DelayAdsResult(Ref<AdRequester> requester);

  Phase phase = Phase::Idle;
};

/// Ties a requester to its placement and declares its `OnAdMobResult_<placement>`:
///
///     class HintPopSetter final : public AdRequesterFor<AdPlacement::HintCatfood> {
///       static void Describe(Type<HintPopSetter>& type) { type.Extends<AdRequesterFor>(); ... }
template <AdPlacement kPlacement, class Base = AdRequester>
class AdRequesterFor : public Base {
 public:
  static void Describe(Type<AdRequesterFor>& type) {
    if constexpr (Described<Base>) type.template Extends<Base>();
    type.Method(InfoOf(kPlacement).resultMethod, &AdRequesterFor::OnAdMobResult);
  }

 private:
  AdPlacement GetPlacement() const final { return kPlacement; }
};

}  // namespace oona
