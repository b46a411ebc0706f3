/*
 * Waits until the target has been shrunk below three quarters of its size, then takes over and
 * eases it to half size. The routine polls first, then drives the scale itself.
 */
#include "blocks/gestures/fx_movie_setter.h"

#include "blocks/gestures/zoom_action.h"
#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {

void FXMovieSetter::Describe(Type<FXMovieSetter>& type) {
  type.Field("checkTarget", &FXMovieSetter::checkTarget).Required();
}

void FXMovieSetter::Validate(const Validator& check) const { check.State(checkTarget, "Start"); }

Routine FXMovieSetter::Watch() {
  constexpr float kGap = 0.05F;
  constexpr float kTriggerScale = 0.75F;
  constexpr Vec2 kTargetScale(0.5F, 0.5F);
  do {
    co_await Seconds(kGap);
  } while (checkTarget->Scale().x >= kTriggerScale);

  // Turned off before the loop below, because its drag handler can write the same scale.
  Object().Require<ZoomAction>().SetEnabled(false);
  ShowAndPlay(*checkTarget);
  Stage().ScreenBlock();
  while (true) {
    // Each step covers a fifth of the remaining way. From just under 0.75 it takes about 15 steps
    // to get to 0.51, and the exact scale is set after the loop, as a Lerp alone never lands on
    // it.
    checkTarget->SetScale(Lerp(checkTarget->Scale(), kTargetScale, 0.2F));
    if (checkTarget->Scale().x <= 0.51F) break;
    co_await Seconds(kGap);
  }
  checkTarget->SetScale(kTargetScale);
}

}  // namespace oona
