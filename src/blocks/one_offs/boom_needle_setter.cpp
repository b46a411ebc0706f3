/*
 * Turns the stage's remaining time into an angle at each update; without a time limit the hand
 * stays put.
 */
#include "blocks/one_offs/boom_needle_setter.h"

#include "stage/game_scene_manager.h"

namespace oona {

void BoomNeedleSetter::OnUpdate() {
  constexpr float kLead = 0.5F;
  const float maxTime = Stage().GetMaxLimitTime();
  // With 30.5 of 60 seconds left, the angle is 180.
  if (maxTime > 0) Object().SetRotation((Stage().GetLimitTime() - kLead) / maxTime * 360);
}

}  // namespace oona
