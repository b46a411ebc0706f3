/*
 * Runs a race against time between a rabbit and a turtle that needs cloud cover. Two routines work
 * side by side: MoveRabbit advances the rabbit and loses the game when its time is up, CheckClouds
 * loses it when the turtle has gone uncovered for too long. Goal reports a win, and SetGameState
 * ends the cloud check and plays one of two endings. Both routines count nothing while the stage
 * is paused.
 */
#include "minigames/action/rabbit_turtle_run_game.h"

#include "app/sound/sound_manager.h"
#include "blocks/gestures/contact_checkers.h"
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {

void RabbitTurtleRunGame::Describe(Type<RabbitTurtleRunGame>& type) {
  using Self = RabbitTurtleRunGame;
  type.Field("timeLimit", &Self::timeLimit).Required();
  type.Field("moveRange", &Self::moveRange);
  type.Field("rabbit", &Self::rabbit).Required();
  type.Field("rain", &Self::rain).Required();
  type.Field("gameAni", &Self::gameAni).Required();
  type.Field("rabbitAni", &Self::rabbitAni).Required();
  type.Field("turtleAni", &Self::turtleAni).Required();
  type.Field("clouds", &Self::clouds);
  type.Field("cloudCheckGap", &Self::cloudCheckGap).Required();
  type.Field("downTimeLimit", &Self::downTimeLimit).Required();
  type.Method("Goal", &Self::Goal);
  type.Method("SetGameWin", &Self::SetGameWin);
  type.Method("SetGameState", &Self::SetGameState);
  type.Method("AccelateRabbit", &Self::AccelateRabbit);
}

void RabbitTurtleRunGame::Validate(const Validator& check) const {
  // MoveRabbit divides by timeLimit.
  check.That(timeLimit > 0, "timeLimit must be above 0");
  check.State(&gameAni->Object(), "Flood");
  check.State(&rabbitAni->Object(), "Start");
  check.State(&turtleAni->Object(), "TurtleDown");
}

void RabbitTurtleRunGame::OnEnable() {
  // Progress is kept in moveTime and cloudCheckTime, which are not reset here, so enabling again
  // continues the race.
  Restart(coMove, MoveRabbit());
  Restart(coClouds, CheckClouds());
}

Routine RabbitTurtleRunGame::MoveRabbit() {
  while (moveTime < timeLimit) {
    // Position follows from the share of time used: with a range of 300 and 2 of 10 seconds gone,
    // the rabbit stands 60 from its start.
    rabbit->SetAnchoredX(startRabbitPos.x + moveRange * moveTime / timeLimit);
    co_await NextFrame();
    if (Stage().IsGamePause()) continue;
    // rabbitAccel scales time itself, so at 2 the rabbit needs half as long and the limit comes
    // that much sooner.
    moveTime += Time::kDelta * rabbitAccel;
    // The exchange returns false just once, so the animation starts with the first unpaused step
    // and is not restarted in later frames.
    if (std::exchange(isRabbitStart, true)) continue;
    rabbitAni->SetEnabled(true);
    rabbitAni->Play("Start");
  }
  Stage().CustomResult(false);
}

bool RabbitTurtleRunGame::IsTurtleCovered() const {
  // A hidden cloud gives no cover, even if its contact still holds.
  return std::ranges::any_of(clouds,
                             [](const auto& cloud) { return cloud->Object().IsActive() && cloud->IsContact(); });
}

Routine RabbitTurtleRunGame::CheckClouds() {
  while (cloudCheckTime < downTimeLimit) {
    co_await Seconds(cloudCheckGap);
    // No cloud can be moved under the quiz or the hints.
    if (Stage().IsGamePause()) continue;
    // One covered check wipes out all the time gathered. With a gap of 0.5 and a limit of 2, four
    // uncovered checks in a row are needed.
    cloudCheckTime = IsTurtleCovered() ? 0 : cloudCheckTime + cloudCheckGap;
  }
  Stage().ScreenBlock();
  // Otherwise the rabbit would run on and MoveRabbit could report a second loss.
  StopRoutine(coMove);
  turtleAni->Play("TurtleDown");
  Stage().CustomResult(false);
}

void RabbitTurtleRunGame::Goal() {
  DebugLog("------Goal");
  Stage().CustomResult(true);
}

void RabbitTurtleRunGame::SetGameState(bool isBool) {
  DebugLog("------SetGameState isBool = {}", isBool);
  // Stopped for both endings, so a turtle left uncovered can no longer cause a loss.
  StopRoutine(coClouds);
  if (!isBool) {
    Stage().ScreenBlock();
    return gameAni->Play("TurtleDown");
  }
  Stage().SetGameFinished(true);
  // Ends the rabbit's clock as well, so its time cannot run out during the flood.
  StopRoutine(coMove);
  rain->SetActive(true);
  rabbitAni->SetEnabled(false);
  gameAni->Play("Flood");
  PlaySfx(SoundCode::SFX_31);
}

void RabbitTurtleAccelator::Describe(Type<RabbitTurtleAccelator>& type) {
  type.Field("body", &RabbitTurtleAccelator::body).Required();
  type.Method("AccelateRabbit", &RabbitTurtleAccelator::AccelateRabbit);
}

}  // namespace oona
