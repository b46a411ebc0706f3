#pragma once

#include <map>

#include "engine/device/devices.h"
#include "host/headless/journal.h"

// Devices without hardware. Tests set their public members and read the journal.
namespace oona {

/// Moves along with the game's steps.
class HeadlessClock final : public WallClock {
 public:
  DateTime Now() const override;

  DateTime start;
};

class HeadlessMotion final : public MotionSensor {
 public:
  Vec3 Acceleration() const override { return acceleration; }
  void SetGyroscopeEnabled(bool isEnabled) override { isGyroscopeEnabled = isEnabled; }
  Vec3 UserAcceleration() const override { return isGyroscopeEnabled ? userAcceleration : Vec3(0, 0, 0); }

  Vec3 acceleration = kAtRest;
  Vec3 userAcceleration{0, 0, 0};
  bool isGyroscopeEnabled = false;
};

class HeadlessSystem final : public System {
 public:
  explicit HeadlessSystem(Journal& journal) : journal(journal) {}

  void Vibrate() override { journal.Add({"vibration", "vibration"}); }
  void OpenLink(std::string_view url) override { journal.Add({"link", std::string(url)}); }
  bool HasPermission(std::string_view /*permission*/) const override { return grantsPermissions; }
  void RequestPermission(std::string_view permission) override { requestedPermissions.emplace_back(permission); }
  std::string PackageName() const override { return "oona"; }
  bool StartActivity(const Intent& intent) override;

  bool grantsPermissions = true;
  std::vector<std::string> requestedPermissions;

 private:
  Journal& journal;
};

/// Ads that load in one step and are over in the next.
class HeadlessAds final : public AdClient {
 public:
  enum class Outcome { Reward, Close, LoadFail, ShowFail };

  std::shared_ptr<RewardedAd> Load(const AdRequest& request, std::function<void(AdEvent)> listener) override;
  void SetMediationConsent(bool /*isGiven*/) override { ++consentCalls; }

  /// Under `LoadFail` an ad that was loaded earlier fails to show.
  Outcome outcome = Outcome::Reward;
  std::vector<AdRequest> requests;
  int consentCalls = 0;
};

class HeadlessAnalytics final : public AnalyticsClient {
 public:
  explicit HeadlessAnalytics(Journal& journal) : journal(journal) {}

  void CheckDependencies(std::function<void(std::string)> continuation) override;
  void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
  void SetSessionRules(int /*minimumSeconds*/, int /*timeoutSeconds*/) override {}
  void LogEvent(std::string_view name, const Parameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  std::string status{kAvailable};
  /// When set, it is handed each check's continuation, to call when and where it likes.
  std::function<void(std::function<void(std::string)>)> takeOverCheck;

 private:
  Journal& journal;
  bool isCollecting = false;
};

class HeadlessNotifier final : public Notifier {
 public:
  explicit HeadlessNotifier(Journal& journal) : journal(journal) {}

  void Schedule(const Notification& notification) override;
  void CancelAll() override { pending.clear(); }

  /// By id.
  std::map<int, Notification> pending;

 private:
  Journal& journal;
};

}  // namespace oona
