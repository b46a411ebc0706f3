/*
 * Samples the accelerometer at a fixed interval and fires a key while the phone has been tilted
 * the chosen way for long enough. Watch runs the loop, Check counts tilted samples in a row, and
 * one level sample sets that count back to zero. The loop ends with the game, or after the first
 * firing if isActionEnd is set.
 */
#include "blocks/gestures/pitch_action.h"

#include "blocks/reactions/play_action.h"
#include "engine/core/game_time.h"
#include "engine/device/devices.h"
#include "stage/game_scene_manager.h"

namespace oona {

void PitchAction::Describe(Type<PitchAction>& type) {
  type.Field("direction", &PitchAction::direction);
  type.Field("targetKeyID", &PitchAction::targetKeyID);
  type.Field("sensorRate", &PitchAction::sensorRate);
  type.Field("sensorResultDelay", &PitchAction::sensorResultDelay);
  type.Field("isActionEnd", &PitchAction::isActionEnd);
  type.Field("needObjects", &PitchAction::needObjects);
  type.Field("isGameObjActiveTarget", &PitchAction::isGameObjActiveTarget);
}

Routine PitchAction::Watch() {
  while (!isEnded) {
    co_await Seconds(CHECK_TIME);
    Check();
    if (Stage().IsGameFinished()) break;
  }
}

bool PitchAction::IsTilted() const {
  const Vec3 down = Device().motion.Acceleration();
  DebugLog("--accel = {}, {}, {}", down.x, down.y, down.z);
  // The order must match DiviceDirection, whose value is the index. A sensorRate of 0.3 accepts
  // readings above 0.7, and a rate of 0 asks for more than 1.
  const std::array byDirection{-down.y, down.y, -down.z, down.z, -down.x, down.x};
  return byDirection.at(static_cast<size_t>(direction)) > 1 - Clamp01(sensorRate);
}

void PitchAction::Check() {
  isPitchOK = false;
  // A pause clears the result but keeps the count of held checks.
  if (Stage().IsGamePause()) return;
  heldChecks = IsTilted() ? heldChecks + 1 : 0;
  // The test for more than 0 matters when the delay is 0, which would otherwise pass without a
  // tilt.
  isPitchOK = heldChecks > 0 && heldChecks * Time::StepsFor(CHECK_TIME) >= Time::StepsFor(sensorResultDelay);
  if (!isPitchOK || !IsNeedTargetDone()) return;
  DebugLog("--Success");
  isEnded = isActionEnd;
  // The count is not reset here, so without isActionEnd this fires again at each check while the
  // tilt lasts.
  FireKey(Object(), targetKeyID);
  for (PlayAction* player : Object().GetAll<PlayAction>()) player->Play(targetKeyID);
}

}  // namespace oona
