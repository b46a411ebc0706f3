#pragma once

#include <SDL_sensor.h>

#include <memory>

#include "engine/device/sensors.h"

namespace oona {

/// The machine's accelerometer if it has one, with keys standing in for the hand.
class DesktopMotion final : public MotionSensor {
 public:
  DesktopMotion();

  /// Once a step. Each axis of `tilt` is -1, 0 or 1: where the held keys want the ground to be.
  void Advance(Vec3 tilt, bool isShakeHeld);

  Vec3 Acceleration() const override { return gravity; }
  void SetGyroscopeEnabled(bool isEnabled) override { isGyroscopeEnabled = isEnabled; }
  Vec3 UserAcceleration() const override { return isGyroscopeEnabled ? hand : Vec3(0, 0, 0); }

 private:
  Vec3 Measure() const;

  std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> accelerometer{nullptr, SDL_SensorClose};
  Vec3 gravity = kAtRest;
  Vec3 hand{0, 0, 0};
  int shakeStep = 0;
  int shakeStepsLeft = 0;
  bool isGyroscopeEnabled = false;
};

}  // namespace oona
