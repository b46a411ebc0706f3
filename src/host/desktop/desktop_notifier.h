#pragma once

#include <map>
#include <vector>

#include "engine/device/notifier.h"
#include "engine/device/sensors.h"
#include "host/desktop/launcher.h"

namespace oona {

/// Keeps reminders until they are due and shows them as desktop notifications. They end with the run.
class DesktopNotifier final : public Notifier {
 public:
  explicit DesktopNotifier(const WallClock& clock) : clock(clock) {}

  void Schedule(const Notification& notification) override;
  void CancelAll() override { pending.clear(); }

  /// The host calls this now and then while the game is minimised.
  void ShowDue();

 private:
  struct Reminder {
    DateTime due;
    Notification notification;
  };

  const WallClock& clock;
  Launcher launcher;
  /// By id.
  std::map<int, Reminder> pending;
};

}  // namespace oona
