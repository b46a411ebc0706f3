/*
 * Keeps a mouse running from startPos to endPos. The routine samples the sensor every timeGap
 * seconds and stores the answer as the active state of successSyncer; OnUpdate reads it from there
 * to choose the speed.
 */
#include "minigames/sensors/mouse_run_game.h"

#include "blocks/gestures/pitch_action.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr float kSlowdown = 10;
constexpr float kArrivalDistance = 10;

}  // namespace

void MouseRunGame::Describe(Type<MouseRunGame>& type) {
  type.Field("sensor", &MouseRunGame::sensor).Required();
  type.Field("successSyncer", &MouseRunGame::successSyncer).Required();
  type.Field("timeGap", &MouseRunGame::timeGap);
  type.Field("startPos", &MouseRunGame::startPos).Required();
  type.Field("endPos", &MouseRunGame::endPos).Required();
  type.Field("mouse", &MouseRunGame::mouse).Required();
  type.Field("speed", &MouseRunGame::speed);
}

Routine MouseRunGame::StartSensorChecker() {
  while (true) {
    co_await Seconds(timeGap);
    if (!Stage().IsGamePause()) successSyncer->SetActive(sensor->IsPitchOK());
  }
}

void MouseRunGame::OnUpdate() {
  if (Stage().IsGamePause()) return;
  const Vec2 goal = endPos->Position();
  const Vec2 next = MoveTowards(mouse->Position(), goal, successSyncer->IsActive() ? speed / kSlowdown : speed);
  // A step that ends less than 10 units from the goal puts the mouse back at the start in the same
  // update, so it is not placed on endPos itself.
  mouse->SetPosition(glm::distance(next, goal) < kArrivalDistance ? startPos->Position() : next);
}

}  // namespace oona
