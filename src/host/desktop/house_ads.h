#pragma once

#include "engine/core/game_time.h"
#include "engine/device/ad_client.h"
#include "host/desktop/overlay.h"

namespace oona {

/// Every ad is the game's own: a few drawn seconds that earn the reward unless they are closed early.
class HouseAds final : public AdClient {
 public:
  static constexpr int kSeconds = 5;
  /// How long a watched ad stays after it has told its end. The game grants a reward half a second after
  /// hearing of it and changes its screen only then, so the ad covers that wait: what the player saw before
  /// the ad does not come back for a moment in between.
  static constexpr int kAnswerSteps = Time::kStepsPerSecond / 2 + 4;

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
  /// Its end has been told, and it waits for the game to answer.
  bool isOver = false;
};

}  // namespace oona
