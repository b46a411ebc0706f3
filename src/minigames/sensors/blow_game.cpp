/*
 * Turns loud noise or shaking into calls of the subclass's GameResult. OnStart picks one of two
 * routines, and both count brakerTime down in steps of checkTimeGap. Both inputs end in Blow,
 * which drops whatever comes during the cool-down or once IsDone is true.
 */
#include "minigames/sensors/blow_game.h"

#include "app/services/gyro_sensor.h"
#include "app/services/microphone_listener.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr float kBlowLoudness = 20;
constexpr float kShakeRange = 90;
constexpr float kCoolDown = 0.3F;

}  // namespace

void BlowGame::Describe(Type<BlowGame>& type) {
  type.Field("checkTimeGap", &BlowGame::checkTimeGap);
  type.Method("ShakeResult", &BlowGame::ShakeResult);
}

void BlowGame::Validate(const Validator& check) const {
  check.That(Object().Get<MicrophoneListener>() != nullptr, "needs a MicrophoneListener beside it");
}

void BlowGame::OnStart() {
  if (!Global::isUsableMicrophone && !Object().Get<GyroSensor>()) {
    Object().AddComponent<GyroSensor>().SetShakeEvent(kShakeRange, &Object(), "ShakeResult");
  }
  StartRoutine(Global::isUsableMicrophone ? StartGame() : StartShakeGame());
}

Routine BlowGame::StartGame() {
  while (!IsDone()) {
    co_await Seconds(checkTimeGap);
    brakerTime -= checkTimeGap;
    if (!Stage().IsGamePause() && Object().Require<MicrophoneListener>().loudness > kBlowLoudness) Blow();
  }
}

Routine BlowGame::StartShakeGame() {
  while (!IsDone()) {
    co_await Seconds(checkTimeGap);
    brakerTime -= checkTimeGap;
  }
}

void BlowGame::Blow() {
  if (IsDone() || brakerTime > 0) return;
  // Set before GameResult runs. The loudness is read afresh at each check, so a shout that
  // outlasts the cool-down counts again as another blow.
  brakerTime = kCoolDown;
  GameResult();
}

}  // namespace oona
