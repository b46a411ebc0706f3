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
  type.Field("onPress", &LongPressAction::onPress);
  type.Field("onStop", &LongPressAction::onStop);
}

bool LongPressAction::IsHeldLongEnough() const { return isChecking && Time::Now() - startTime > triggerTime; }

void LongPressAction::Press(Vec2 position) {
  checkPos = position;
  isChecking = true;
  startTime = Time::Now();
  PlayTouchSound();
  onPress.Raise();
}

void LongPressAction::Drag(Vec2 position) {
  if (isChecking && glm::distance(position, checkPos) > triggerRange) Stop();
}

void LongPressAction::OnUpdate() {
  // A finger that was down before the blocker went up must not act through it.
  if (isChecking && Stage().IsScreenBlocked()) Stop();
  if (isReleaseEvent || !IsHeldLongEnough()) return;
  PlayTouchSound();
  isChecking = false;
  SetEventAction();
}

void LongPressAction::Release(Vec2 position) {
  Drag(position);
  if (!isReleaseEvent || !IsHeldLongEnough()) return Stop();
  isChecking = false;
  SetEventAction();
}

void LongPressAction::Stop() {
  if (!std::exchange(isChecking, false)) return;
  onStop.Raise();
}

void LongPressAction::SetEventAction() {
  const bool isAnswered = FireKey(Object(), eventKey);
  if (isResult) Stage().SelectObjectResult(&Object());
  // A hold that nothing answers any more came to nothing, and looks it.
  if (!isAnswered && !isResult) onStop.Raise();
}

}  // namespace oona
