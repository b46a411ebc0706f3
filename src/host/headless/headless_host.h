#pragma once

#include <memory>

#include "engine/engine.h"
#include "host/headless/headless_audio.h"
#include "host/headless/headless_devices.h"

namespace oona {

/// An engine with no window and no sound, whose time passes only on request: the host of the tests
/// and of the playtest tool.
class HeadlessHost {
 public:
  explicit HeadlessHost(const EngineOptions& options, DateTime now = DateTime(2026, 1, 5, 9));
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  ~HeadlessHost();

  Engine& GetEngine() { return *engine; }

  void Step(int count = 1);
  void Wait(float seconds);

  /// Logged errors are in here too.
  Journal journal;
  HeadlessClock clock;
  HeadlessMotion motion;
  HeadlessSystem system{journal};
  HeadlessAds ads;
  HeadlessAnalytics analytics{journal};
  HeadlessNotifier notifier{journal};
  HeadlessAudio audio{journal};
  HeadlessMicrophone microphone;

 private:
  std::unique_ptr<Engine> engine;
};

}  // namespace oona
