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
  if (knockLimit == 0) knockLimit = 2;
  if (timeGap == 0) timeGap = 0.5F;
}

void KnockAction::Knocking() {
  PlayTouchSound();
  if (Time::Now() - std::exchange(lastKnockTime, Time::Now()) > timeGap) knockCount = 0;
  if (++knockCount < knockLimit) return;
  knockCount = 0;
  isOncePlay = isResultEnd;
  FireKey(Object(), targetKeyID);
  Stage().KnockingResult(&Object());
}

}  // namespace oona
