/*
 * Plays the part of an ad network with an overlay of its own. `Load` hands out an ad and posts its
 * Loaded event; showing that ad makes `Begin` open the overlay and start a countdown in steps.
 * `Advance` runs the countdown, tells the ad its end, then counts a second, shorter stretch before
 * the overlay goes. Only a weak pointer to the ad on show is kept, so the game owns it.
 */
#include "host/desktop/house_ads.h"

#include "engine/core/game_time.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

constexpr int kSteps = HouseAds::kSeconds * Time::kStepsPerSecond;

}  // namespace

class HouseAds::Ad final : public RewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(HouseAds& client, std::function<void(AdEvent)> listener) : client(client), listener(std::move(listener)) {}

  static void Raise(const std::weak_ptr<Ad>& weak, AdEvent event) {
    // The posted call holds only a weak pointer, so an ad the game has let go hears nothing more.
    Engine::Get().Post([weak, event] {
      const auto ad = weak.lock();
      if (!ad) return;
      ad->isLoaded = event == AdEvent::Loaded;
      ad->listener(event);
    });
  }

  bool IsLoaded() const override { return isLoaded; }

  void Show() override {
    // The load is spent even when `Begin` refuses, so another `Show` needs a new ad.
    const bool hasBegun = std::exchange(isLoaded, false) && client.Begin(weak_from_this());
    Raise(weak_from_this(), hasBegun ? AdEvent::Opening : AdEvent::FailedToShow);
  }

 private:
  HouseAds& client;
  std::function<void(AdEvent)> listener;
  bool isLoaded = false;
};

std::shared_ptr<RewardedAd> HouseAds::Load(const AdRequest& /*request*/, std::function<void(AdEvent)> listener) {
  auto ad = std::make_shared<Ad>(*this, std::move(listener));
  Ad::Raise(ad, AdEvent::Loaded);
  return ad;
}

bool HouseAds::Begin(std::weak_ptr<Ad> ad) {
  if (IsShowing() || !overlay.Open()) return false;
  showing = std::move(ad);
  stepsLeft = kSteps;
  isOver = false;
  auto& close = overlay.Part<Button>("CloseAd");
  close.onClick.Listen(close, [this](const Value&) { Close(); });
  ShowTimeLeft();
  return true;
}

void HouseAds::Advance() {
  if (!IsShowing()) return;
  overlay.Raise();
  // Both countdowns pass here, but only the first still updates the dial.
  if (--stepsLeft > 0) return isOver ? void() : ShowTimeLeft();
  if (isOver) return overlay.Close();
  Ad::Raise(showing, AdEvent::EarnedReward);
  Ad::Raise(showing, AdEvent::Closed);
  isOver = true;
  stepsLeft = kAnswerSteps;
  overlay.Part<Text>("Seconds").text = "0";
  overlay.Part<Image>("Dial").fillAmount = 0;
}

void HouseAds::Close() {
  // Once watched out, it goes when the game has answered.
  if (!IsShowing() || isOver) return;
  overlay.Close();
  Ad::Raise(showing, AdEvent::Closed);
}

void HouseAds::ShowTimeLeft() const {
  // Rounds up, so a full countdown reads 5 and the last second reads 1: at 60 steps a second, 61
  // steps left would give 60 / 60 + 1 = 2, and 60 would give 1.
  overlay.Part<Text>("Seconds").text = std::to_string((stepsLeft - 1) / Time::kStepsPerSecond + 1);
  overlay.Part<Image>("Dial").fillAmount = static_cast<float>(stepsLeft) / kSteps;
}

}  // namespace oona
