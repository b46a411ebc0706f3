/*
 * Answers the game's device calls from the step count and from public members, and journals what
 * would have left the device. Ad events and the result of the dependency check are posted to the
 * engine instead of being called directly, so these paths need a running `Engine`.
 */
#include "host/headless/headless_devices.h"

#include "engine/core/game_time.h"
#include "engine/engine.h"

namespace oona {
namespace {

// Has to be owned by a `shared_ptr` for `weak_from_this` to work. It refers to the outcome held by
// `HeadlessAds`, so a change between loading and showing counts, and the ad must not be used after
// that client is gone.
class HeadlessAd final : public RewardedAd, public std::enable_shared_from_this<HeadlessAd> {
 public:
  using Outcome = HeadlessAds::Outcome;

  HeadlessAd(const Outcome& outcome, std::function<void(AdEvent)> listener)
      : outcome(outcome), listener(std::move(listener)) {}

  void Load() { Raise(outcome == Outcome::LoadFail ? AdEvent::FailedToLoad : AdEvent::Loaded); }

  bool IsLoaded() const override { return isLoaded; }

  void Show() override {
    isLoaded = false;
    if (outcome == Outcome::ShowFail || outcome == Outcome::LoadFail) return Raise(AdEvent::FailedToShow);
    // The events are posted in the order the listener gets them: opening, the reward if there is
    // one, closed.
    Raise(AdEvent::Opening);
    if (outcome == Outcome::Reward) Raise(AdEvent::EarnedReward);
    Raise(AdEvent::Closed);
  }

 private:
  void Raise(AdEvent event) {
    // A weak reference lets an ad that was dropped stay silent. Locking it keeps the ad alive
    // while its listener runs, even if the listener lets go of the last other owner.
    Engine::Get().Post([weak = weak_from_this(), event] {
      const auto ad = weak.lock();
      if (!ad) return;
      // Set on delivery, so `IsLoaded` turns true just before the listener hears of it and not
      // when `Load` is called.
      ad->isLoaded = event == AdEvent::Loaded;
      ad->listener(event);
    });
  }

  const Outcome& outcome;
  std::function<void(AdEvent)> listener;
  bool isLoaded = false;
};

}  // namespace

// Time is derived from the step count alone, so it stands still between steps.
DateTime HeadlessClock::Now() const { return start.AddSeconds(Time::Step() / Time::kStepsPerSecond); }

bool HeadlessSystem::StartActivity(const Intent& intent) {
  journal.Add({"link", intent.uri, {{"action", intent.action}}});
  return true;
}

std::shared_ptr<RewardedAd> HeadlessAds::Load(const AdRequest& request, std::function<void(AdEvent)> listener) {
  requests.push_back(request);
  auto ad = std::make_shared<HeadlessAd>(outcome, std::move(listener));
  // Cannot move into the constructor: there `weak_from_this` is still empty, and the event would
  // find no ad.
  ad->Load();
  return ad;
}

void HeadlessAnalytics::CheckDependencies(std::function<void(std::string)> continuation) {
  if (takeOverCheck) return takeOverCheck(std::move(continuation));
  // `status` is read when the posted call runs, so a change made after the request still counts.
  Engine::Get().Post([this, continuation = std::move(continuation)] { continuation(status); });
}

void HeadlessAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
  // Collection starts switched off, and events logged before it is enabled are dropped, not kept
  // for later.
  if (isCollecting) journal.Add({"analytics", std::string(name), parameters});
}

void HeadlessAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  LogEvent(name, {{kParameterValue, std::string(value)}});
}

void HeadlessNotifier::Schedule(const Notification& notification) {
  // A second reminder with the same id replaces the pending one, while the journal keeps both.
  pending[notification.id] = notification;
  journal.Add({"reminder",
               notification.title,
               {{"id", std::to_string(notification.id)}, {"delay", std::to_string(notification.delaySeconds)}}});
}

}  // namespace oona
