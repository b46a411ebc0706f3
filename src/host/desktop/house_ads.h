#pragma once

#include "engine/device/ad_client.h"
#include "host/desktop/overlay.h"

namespace oona {

/// Every ad is the game's own: a few drawn seconds that earn the reward unless they are closed early.
class HouseAds final : public AdClient {
 public:
  static constexpr int kSeconds = 5;

  std::shared_ptr<RewardedAd> Load(const AdRequest& request, std::function<void(AdEvent)> listener) override;
  void SetMediationConsent(bool /*isGiven*/) override {}

  /// Once a step, after it has run.
  void Advance();
  bool IsShowing() const { return overlay.IsOpen(); }
  void Close();

 private:
  class Ad;

  bool Begin(std::weak_ptr<Ad> ad);
  void ShowTimeLeft() const;

  Overlay overlay{"Prefabs/Host/HouseAd"};
  std::weak_ptr<Ad> showing;
  int stepsLeft = 0;
};

}  // namespace oona
