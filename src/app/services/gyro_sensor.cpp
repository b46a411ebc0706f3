/*
 * Samples the acceleration in a loop and turns the readings into messages for one target. The loop
 * runs while the component is enabled, and skips its reading when the sensor is released or the
 * stage is paused.
 */
#include "app/services/gyro_sensor.h"

#include "app/app_manager.h"
#include "engine/core/game_time.h"
#include "engine/device/devices.h"
#include "engine/scene/message.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr float kSampleSeconds = 0.1F;
// Keeps the division in `Sample` from being by zero when two readings share a time.
constexpr double kShortestInterval = 0.001;

float Sum(Vec3 v) { return v.x + v.y + v.z; }

}  // namespace

void GyroSensor::SetShakeEvent(float accel_range, SceneObject* newTarget, std::string method) {
  accelCondition = accel_range;
  target = newTarget;
  stringShakeMethod = std::move(method);
}

void GyroSensor::SetPitchEvent(SceneObject* newTarget, std::string method) {
  // Both events share the target and the threshold, so this call also puts the shake threshold
  // back to its default and redirects shake messages.
  accelCondition = kDefaultCondition;
  target = newTarget;
  stringPitchMethod = std::move(method);
}

void GyroSensor::HoldGyro(bool hold) {
  holdsGyro = hold;
  Device().motion.SetGyroscopeEnabled(hold);
}

Routine GyroSensor::GyroUpdate() {
  while (true) {
    const GameSceneManager* stage = AppManager::Instance().gameMgr;
    if (holdsGyro && !(stage && stage->IsGamePause())) Sample();
    co_await Seconds(kSampleSeconds);
  }
}

void GyroSensor::Sample() {
  const double now = Time::Now();
  const Vec3 accel = Device().motion.UserAcceleration();
  // The axes are summed first: a sum going from 0 to 13 in 0.1 s gives 130, above the default 120,
  // while +1 on x and -1 on y cancel out.
  const double accelSpeed = std::abs(Sum(accel) - Sum(lastAccel)) / std::max(now - lastTime, kShortestInterval);
  lastAccel = accel;
  lastTime = now;

  if (accelSpeed > accelCondition) SendIfSet(target, stringShakeMethod, {});
  SendIfSet(target, stringPitchMethod, accel);
}

}  // namespace oona
