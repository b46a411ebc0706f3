/*
 * Builds one engine on the headless devices, sends logged errors to the journal and other messages
 * to stderr, and moves time on only in `Step`.
 */
#include "host/headless/headless_host.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"

namespace oona {

HeadlessHost::HeadlessHost(const EngineOptions& options, DateTime now) : camera(graphics, options.windowSize) {
  clock.start = now;
  // Set before the engine is made, so that messages from its construction are caught too.
  Log::Redirect([this](Log::Level level, std::string_view message) {
    if (level == Log::Level::Error) {
      journal.Add({"error", std::string(message)});
    } else {
      fmt::print(stderr, "{}\n", message);
    }
  });
  const Devices devices{
      .clock = clock,
      .motion = motion,
      .system = system,
      .ads = ads,
      .analytics = analytics,
      .notifier = notifier,
      .audio = audio,
      .microphone = microphone,
      .graphics = graphics,
  };
  engine = std::make_unique<Engine>(devices, options);
}

HeadlessHost::~HeadlessHost() {
  // The engine goes first, while the devices and the log target it may use still exist. The log
  // target captures `this`, so it is removed next.
  engine.reset();
  Log::Redirect({});
}

void HeadlessHost::Step(int count) {
  for (int i = 0; i < count; ++i) engine->Step();
}

void HeadlessHost::Wait(float seconds) { Step(Time::StepsFor(seconds)); }

}  // namespace oona
