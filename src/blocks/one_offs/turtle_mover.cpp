#include "blocks/one_offs/turtle_mover.h"

#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr float kStepTime = 0.1F;
constexpr float kBrakeTime = 0.1F;

}  // namespace

void TurtleMover::Describe(Type<TurtleMover>& type) {
  type.Field("target", &TurtleMover::target).Required();
  type.Field("turtleAni", &TurtleMover::turtleAni).Required();
  type.Field("speed", &TurtleMover::speed);
}

void TurtleMover::Validate(const Validator& check) const {
  for (const char* state : {"Start", "Stop"}) check.State(&turtleAni->Object(), state);
}

void TurtleMover::OnPointerDown(const PointerEvent& /*event*/) {
  turtleAni->Play("Start");
  isClicked = true;
  PlayTouchSound();
}

// Any finger let go stops it, even while another still holds it.
void TurtleMover::OnPointerUp(const PointerEvent& /*event*/) {
  turtleAni->Play("Stop");
  isClicked = false;
  Restart(coTouchDelay, Brake());
}

// Like the stage's clocks, it stands still while the stage is paused: a finger left on it while the
// hints are open must not walk it past its goal unseen.
Routine TurtleMover::Walk() {
  while (true) {
    if (isClicked && !Stage().IsGamePause()) {
      target->SetAnchoredPosition(target->AnchoredPosition() + Vec2(isMoveBraked ? speed / 10 : speed, 0));
    }
    co_await Seconds(kStepTime);
  }
}

Routine TurtleMover::Brake() {
  isMoveBraked = true;
  co_await Seconds(kBrakeTime);
  isMoveBraked = false;
}

}  // namespace oona
