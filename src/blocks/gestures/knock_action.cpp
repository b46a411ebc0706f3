/*
 * Counts taps and fires a key once enough of them come without too long a pause. Knocking adds to
 * the count and sets the clock to zero, while a routine running every frame clears the count when
 * that clock passes timeGap.
 */
#include "blocks/gestures/knock_action.h"

#include "engine/core/game_time.h"
#include "stage/game_scene_manager.h"

namespace oona {

void KnockAction::Describe(Type<KnockAction>& type) {
  type.Field("knockLimit", &KnockAction::knockLimit);
  type.Field("timeGap", &KnockAction::timeGap);
  type.Field("targetKeyID", &KnockAction::targetKeyID);
  type.Field("isResultEnd", &KnockAction::isResultEnd);
}

void KnockAction::OnStart() {
  // A limit of 0 would fire on the first tap, and a gap of 0 would clear the count on the next
  // frame.
  if (knockLimit == 0) knockLimit = 2;
  if (timeGap == 0) timeGap = 0.5F;
}

Routine KnockAction::ResetKnock() {
  while (IsKnockable()) {
    co_await EndOfFrame();
    resetTime += Time::kDelta;
    if (resetTime > timeGap) knockCount = 0;
  }
}

void KnockAction::Knocking() {
  PlayTouchSound();
  resetTime = 0;
  // With a limit of 2, the first tap returns here and the second fires. The count then starts from
  // 0, so a third tap begins a new series.
  if (++knockCount < knockLimit) return;
  knockCount = 0;
  isOncePlay = isResultEnd;
  SetEventTargetAction(targetKeyID);
  Stage().KnockingResult(&Object());
}

}  // namespace oona
