#pragma once

#include "engine/device/ad_client.h"
#include "engine/device/analytics_client.h"
#include "engine/device/audio.h"
#include "engine/device/graphics.h"
#include "engine/device/microphone.h"
#include "engine/device/notifier.h"
#include "engine/device/sensors.h"
#include "engine/device/system.h"

namespace oona {

/// Everything the game knows of the machine it runs on. A host supplies one of each.
///
/// Devices are called on the main thread and answer on it, at the start of a later step (see
/// `Engine::Post`), never from inside the call that asked.
struct Devices {
  WallClock& clock;
  MotionSensor& motion;
  System& system;
  AdClient& ads;
  AnalyticsClient& analytics;
  Notifier& notifier;
  AudioOutput& audio;
  Microphone& microphone;
  Graphics& graphics;
};

/// The running engine's devices.
const Devices& Device();

}  // namespace oona
