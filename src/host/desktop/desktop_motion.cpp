#include "host/desktop/desktop_motion.h"

#include <SDL.h>

#include "host/common/shake.h"

namespace oona {
namespace {

/// A little over one g, since the strictest puzzle wants more than all of it along one axis.
constexpr float kFullTilt = 1.05F;
/// The share of the way that gravity follows in a step. What is faster is the hand's doing.
constexpr float kFollow = 0.25F;

}  // namespace

DesktopMotion::DesktopMotion() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int index = 0; index < SDL_NumSensors() && !accelerometer; ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) accelerometer.reset(SDL_SensorOpen(index));
  }
}

Vec3 DesktopMotion::Measure() const {
  Vec3 reading{0, 0, 0};
  if (!accelerometer || SDL_SensorGetData(accelerometer.get(), &reading.x, Vec3::length()) != 0) return kAtRest;
  return reading / -SDL_STANDARD_GRAVITY;
}

void DesktopMotion::Advance(Vec3 tilt, bool isShakeHeld) {
  const Vec3 measured = Measure();
  const bool isTiltedByKeys = tilt != Vec3(0, 0, 0);
  gravity = Lerp(gravity, isTiltedByKeys ? tilt * kFullTilt : measured, kFollow);
  hand = accelerometer && !isTiltedByKeys ? measured - gravity : Vec3(0, 0, 0);

  // The briefest press is a whole shake.
  if (isShakeHeld) shakeStepsLeft = kShakeSteps;
  if (shakeStepsLeft == 0) return;
  --shakeStepsLeft;
  hand += ShakeAcceleration(shakeStep++);
}

}  // namespace oona
