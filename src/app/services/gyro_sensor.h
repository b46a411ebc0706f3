#pragma once

#include <string>

#include "engine/scene/component.h"

namespace oona {

/// Detects shaking: ten times a second it compares the phone's acceleration with the last reading.
class GyroSensor final : public Component {
 public:
  /// Sends `method` on every reading that has changed by more than `accel_range` g a second.
  void SetShakeEvent(float accel_range, SceneObject* newTarget, std::string method);
  /// Sends `method` every reading.
  void SetPitchEvent(SceneObject* newTarget, std::string method);

 private:
  static constexpr float kDefaultCondition = 120;

  void OnCreate() override { HoldGyro(true); }
  void OnEnable() override { Restart(coGyro, GyroUpdate()); }
  void OnDisable() override { StopRoutine(coGyro); }
  void OnDestroy() override { HoldGyro(false); }
  void OnApplicationPause(bool isPaused) override { HoldGyro(!isPaused); }

  void HoldGyro(bool hold);
  Routine GyroUpdate();
  void Sample();

  Ref<SceneObject> target;
  std::string stringShakeMethod;
  std::string stringPitchMethod;
  float accelCondition = kDefaultCondition;

  bool holdsGyro = false;
  double lastTime = 0;
  Vec3 lastAccel{0, 0, 0};
  RoutineHandle coGyro;
};

}  // namespace oona
