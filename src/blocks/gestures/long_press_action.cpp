/*
 * Times a press that stays near where it began and fires a key from it. Press starts the check,
 * and Drag, Release and Cancel can end it. Depending on isReleaseEvent, the key comes either from
 * OnUpdate during the hold or from Release.
 */
#include "blocks/gestures/long_press_action.h"

#include "engine/core/game_time.h"
#include "stage/game_scene_manager.h"

namespace oona {

void LongPressAction::Describe(Type<LongPressAction>& type) {
  type.Field("triggerTime", &LongPressAction::triggerTime);
  type.Field("triggerRange", &LongPressAction::triggerRange);
  type.Field("isReleaseEvent", &LongPressAction::isReleaseEvent);
  type.Field("eventKey", &LongPressAction::eventKey);
  type.Field("isResult", &LongPressAction::isResult);
}

bool LongPressAction::IsHeldLongEnough() const { return isChecking && Time::Now() - startTime > triggerTime; }

void LongPressAction::Press(Vec2 position) {
  checkPos = position;
  isChecking = true;
  startTime = Time::Now();
  PlayTouchSound();
}

void LongPressAction::Drag(Vec2 position) {
  // Leaving the range ends the check for good. Coming back does not revive it; only a new Press
  // does.
  if (glm::distance(position, checkPos) > triggerRange) isChecking = false;
}

void LongPressAction::OnUpdate() {
  // A finger that was down before the blocker went up must not act through it.
  if (isChecking && Stage().IsScreenBlocked()) Cancel();
  if (isReleaseEvent || !IsHeldLongEnough()) return;
  PlayTouchSound();
  SetEventAction();
  // Without this the key would fire again on every update until the finger is lifted.
  isChecking = false;
}

void LongPressAction::Release(Vec2 position) {
  // The release point is measured like any drag, so a finger that lifts out of range does not
  // fire.
  Drag(position);
  if (isReleaseEvent && IsHeldLongEnough()) SetEventAction();
  isChecking = false;
}

void LongPressAction::SetEventAction() {
  FireKey(Object(), eventKey);
  if (isResult) Stage().SelectObjectResult(&Object());
}

}  // namespace oona
