/*
 * Moves an object towards a fixed goal frame by frame, then sends the arrival callback. Move
 * passes the marker's position by value, so moving the marker during a glide does not change the
 * goal.
 */
#include "stage/input/focus_helper.h"

#include "data/global.h"
#include "engine/core/game_time.h"

namespace oona {

void FocusHelper::Describe(Type<FocusHelper>& type) {
  type.Field("moveTarget", &FocusHelper::moveTarget);
  type.Field("toPos", &FocusHelper::toPos);
  type.Field("speed", &FocusHelper::speed);
  type.Method("Move", &FocusHelper::MoveByName);
}

void FocusHelper::Init(SceneObject* newMoveTarget, SceneObject* newToPos) {
  moveTarget = newMoveTarget;
  toPos = newToPos;
}

Routine FocusHelper::Glide(Vec2 goal) {
  do {
    // Covers a share of what is left: at 0.1, a distance of 100 becomes 90, then 81. It only
    // creeps closer, so the loop stops within 1 unit. The share must be above 0, or a distant goal
    // is never reached.
    moveTarget->SetPosition(Lerp(moveTarget->Position(), goal, Time::kDelta * speed));
    co_await EndOfFrame();
  } while (glm::distance(moveTarget->Position(), goal) >= 1);
  // Snaps to the exact goal before the callback, so its receiver finds the object in place.
  moveTarget->SetPosition(goal);
  if (arrival.IsSet()) DebugLog("--target n = {} send = {}", arrival.target->Name(), arrival.method);
  arrival.Send();
}

}  // namespace oona
