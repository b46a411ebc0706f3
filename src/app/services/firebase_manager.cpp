/*
 * Brings the analytics client up in the background and sends the game's events to it. `Init`
 * starts a routine that waits for the client's answer, and only a good answer leads to
 * `InitializeFirebase`, which opens the gate that `LogEvent` checks. The event loggers build their
 * parameters and end in `LogEvent`, so the gate is kept in one place. The sign-up method is a user
 * property and goes to the client directly.
 */
#include "app/services/firebase_manager.h"

#include <mutex>

#include "data/global.h"
#include "engine/device/devices.h"
#include "engine/resources/resources.h"

namespace oona {
namespace {

constexpr int kMinimumSessionSeconds = 10;
constexpr int kSessionTimeoutSeconds = 30 * 60;

/// Where the client's thread leaves its answer. That thread shares it, as it may outlive the engine.
class Mailbox {
 public:
  // The lock is needed because the answer is put from the client's thread while the routine peeks
  // from its own.
  void Put(std::string answer) {
    const std::scoped_lock lock(mutex);
    status = std::move(answer);
  }

  // Returns a copy, so the caller can read the answer after the lock is released. It is empty
  // until `Put` has run.
  std::optional<std::string> Peek() {
    const std::scoped_lock lock(mutex);
    return status;
  }

 private:
  std::mutex mutex;
  std::optional<std::string> status;
};

void Trace(std::string_view what, std::string_view value) {
  if (Global::isFirebaseDebug) Log::Info("-=-=-={} = {}", what, value);
}

}  // namespace

void FirebaseManager::Init(std::string sign_type, bool is_autoJoin, bool is_update) {
  Trace("Init", sign_type);
  // A check that failed leaves both the flag and the handle clear, so a later `Init` may try
  // again. The arguments of a call refused here are not kept.
  if (firebaseInitialized || coCheck.IsRunning() || Global::isFirebaseSkip) return;
  signType = std::move(sign_type);
  isAutoJoin = is_autoJoin;
  isUpdate = is_update;
  coCheck = StartRoutine(CheckDependencies());
}

void FirebaseManager::Reset() { Resources::Get().ReleaseUnused(); }

void FirebaseManager::OnApplicationPause(bool isPaused) { Trace("OnApplicationPause", isPaused ? "true" : "false"); }

Routine FirebaseManager::CheckDependencies() {
  const auto mailbox = std::make_shared<Mailbox>();
  // The callback holds its own share of the mailbox and nothing of this object, so a late answer
  // still has somewhere to go.
  Device().analytics.CheckDependencies([mailbox](std::string answer) { mailbox->Put(std::move(answer)); });
  std::optional<std::string> status;
  // Polls once a frame, which brings the answer back to the routine's side before anything of this
  // object is touched.
  while (!status) {
    co_await NextFrame();
    status = mailbox->Peek();
  }
  if (*status == AnalyticsClient::kAvailable) {
    InitializeFirebase();
  } else {
    Log::Error("the analytics dependencies were not resolved: {}", *status);
  }
}

void FirebaseManager::InitializeFirebase() {
  if (Global::isFirebaseSkip) return;
  Device().analytics.SetCollectionEnabled(true);
  Device().analytics.SetSessionRules(kMinimumSessionSeconds, kSessionTimeoutSeconds);
  // Must precede the calls below, since `LogEvent` drops whatever comes while this is false.
  firebaseInitialized = true;

  // An automatic join ends here: it sets the user property, and neither the update nor the login
  // event is logged.
  if (isAutoJoin) return Join();
  if (isUpdate) AppUpdate(OONA_VERSION);
  Starting();
}

void FirebaseManager::Join() const {
  Trace("Join", signType);
  if (!signType.empty()) Device().analytics.SetUserProperty(AnalyticsClient::kPropertySignUpMethod, signType);
}

void FirebaseManager::GameStart(std::string_view content) const {
  LogEvent(AnalyticsClient::kEventSelectContent, {{AnalyticsClient::kParameterContentType, "Game"},
                                                  {AnalyticsClient::kParameterItemId, std::string(content)}});
}

void FirebaseManager::GameHint(std::string_view game_id) const {
  LogOne("GameHint", "gameID", game_id);
  LogCatfoodSpent("Hint");
}

// Every play is logged, but a spending event follows only when catfood paid for it.
void FirebaseManager::RoulettePlay(bool isCatfood) const {
  LogOne("RoulettePlay", "use", "1");
  if (isCatfood) LogCatfoodSpent("Roulette");
}

void FirebaseManager::LogCatfoodSpent(const char* item) const {
  LogEvent(AnalyticsClient::kEventSpendVirtualCurrency, {{AnalyticsClient::kParameterItemName, item},
                                                         {AnalyticsClient::kParameterVirtualCurrencyName, "Catfood"},
                                                         {AnalyticsClient::kParameterValue, "-1"}});
}

void FirebaseManager::LogOne(std::string_view event, const char* parameter, std::string_view value) const {
  LogEvent(event, {{parameter, std::string(value)}});
}

void FirebaseManager::LogEvent(std::string_view event, const AnalyticsClient::Parameters& parameters) const {
  // Traces before the gate, so a dropped event shows up too. Of several parameters only the last
  // one's value is printed.
  Trace(event, parameters.empty() ? "" : parameters.back().second);
  if (firebaseInitialized && !Global::isFirebaseSkip) Device().analytics.LogEvent(event, parameters);
}

}  // namespace oona
