/*
 * Adds up the path of a dragging finger and sends a message when it exceeds needDistance. Each new
 * drag starts from zero, so separate rubs do not add up.
 */
#include "blocks/gestures/rub_action.h"

#include "data/global.h"
#include "engine/resources/validator.h"

namespace oona {

void RubAction::Describe(Type<RubAction>& type) {
  type.Field("needDistance", &RubAction::needDistance);
  type.Field("target", &RubAction::target);
  type.Field("methodName", &RubAction::methodName);
  type.Field("methodValue", &RubAction::methodValue);
  type.Field("isEventEnd", &RubAction::isEventEnd);
}

void RubAction::Validate(const Validator& check) const { check.Method(target, methodName, methodValue); }

void RubAction::OnBeginDrag(const PointerEvent& event) {
  grip.Take(event);
  moveDistance = 0;
  memoPos = event.position;
}

void RubAction::OnDrag(const PointerEvent& event) {
  if (isEnded || !grip.Has(event)) return;
  // The exchange yields the previous point while storing the new one, so back and forth movement
  // counts in full.
  const float step = glm::distance(std::exchange(memoPos, event.position), event.position);
  moveDistance += step;
  nextSound += step;
  DebugLog("----moveDistance = {}", moveDistance);
  // For a distance of 400 a sound is due every 100. One event plays at most one, and the surplus
  // carries over.
  if (nextSound > needDistance / 4) {
    nextSound -= needDistance / 4;
    PlayTouchSound();
  }
  // Only a send that reports success can end it. Without isEventEnd, each further drag event past
  // the distance sends again.
  if (moveDistance > needDistance && SendIfSet(target, methodName, methodValue)) isEnded = isEventEnd;
}

}  // namespace oona
