/*
 * Runs a dice game that is won by holding the six while the other die rolls. ShakeIt settles the
 * faces before anything moves, then swaps the dice that are not held for their rolling objects.
 * The end of a rolling clip leads through EndAni to SetDice, which shows the face and reports a
 * result if there is one.
 */
#include "minigames/sensors/shake_dice_game.h"

#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "minigames/sensors/outcome.h"

namespace oona {
namespace {

// The press is cleared by hand, so a finger that was on the die does not count as a hold at the
// next shake.
void Roll(ShakeDiceGameSensor& resting, SceneObject& rolling) {
  resting.Object().SetActive(false);
  resting.SetClickOff();
  ShowAndPlay(rolling);
}

}  // namespace

void ShakeDiceGameSensor::Describe(Type<ShakeDiceGameSensor>& type) {
  type.Field("clickDistance", &ShakeDiceGameSensor::clickDistance);
}

void ShakeDiceGameSensor::OnPointerDown(const PointerEvent& /*event*/) { isClicked = !Stage().IsScreenBlocked(); }

void ShakeDiceGameSensor::OnDrag(const PointerEvent& event) {
  if (Stage().IsScreenBlocked() || clickDistance == 0) return;
  if (glm::distance(event.position, event.pressPosition) < clickDistance) return;
  DebugLog("----clickDistance = {}", clickDistance);
  SetClickOff();
}

void ShakeDiceGame::Describe(Type<ShakeDiceGame>& type) {
  type.Field("leftDice", &ShakeDiceGame::leftDice).Required();
  type.Field("rightDice", &ShakeDiceGame::rightDice).Required();
  type.Field("leftShakeDice", &ShakeDiceGame::leftShakeDice).Required();
  type.Field("rightShakeDice", &ShakeDiceGame::rightShakeDice).Required();
  type.Field("diceImgs", &ShakeDiceGame::diceImgs);
  type.Method("ShakeIt", &ShakeDiceGame::ShakeIt);
}

void ShakeDiceGame::Validate(const Validator& check) const {
  check.That(diceImgs.size() == kSix, "needs six diceImgs");
  check.State(leftShakeDice, "Start");
  check.State(rightShakeDice, "Start");
}

void ShakeDiceGame::OnStart() {
  DrawFaces();
  SetDice(true);
  SetDice(false);
}

void ShakeDiceGame::DrawFaces() {
  const bool isLeftSix = Random::Range(0, 100) >= 50;
  // The other face has to stay below six, or IsDoubleSix would be true without a held die.
  const int other = Random::Range(1, kSix);
  leftDiceVal = isLeftSix ? kSix : other;
  rightDiceVal = isLeftSix ? other : kSix;
}

void ShakeDiceGame::ShakeIt() {
  DebugLog("------ShakeIt!!");
  if (Stage().IsScreenBlocked() || Stage().IsGamePause() || isShakeIt) return;
  // Only a hold on the six counts. With 6 on the left and 2 on the right, holding the left die
  // rolls just the right one to a double six; holding the right die rolls both again.
  const bool isLeftHold = leftDice->IsClicked() && leftDiceVal == kSix;
  const bool isRightHold = rightDice->IsClicked() && rightDiceVal == kSix;
  if (isLeftHold || isRightHold) {
    leftDiceVal = rightDiceVal = kSix;
    Stage().ScreenBlock();
  } else {
    DrawFaces();
    // The last shake is only noted here; the fail is reported when a die comes to rest.
    isGameOver = Stage().CountTouch(false, {0, 0}) == 0;
  }
  if (!isLeftHold) Roll(*leftDice, *leftShakeDice);
  if (!isRightHold) Roll(*rightDice, *rightShakeDice);
  isShakeIt = true;
}

void ShakeDiceGame::SetDice(bool is_leftDice) {
  SceneObject& resting = (is_leftDice ? leftDice : rightDice)->Object();
  resting.Require<Image>().sprite = diceImgs[(is_leftDice ? leftDiceVal : rightDiceVal) - 1];
  resting.SetActive(true);
  (is_leftDice ? leftShakeDice : rightShakeDice)->SetActive(false);
  // The exchange clears the flag, so the second die of a last roll does not report the fail again.
  // The two calls from OnStart report nothing, as one face is below six.
  if (IsDoubleSix() || std::exchange(isGameOver, false)) ReportOutcome(Object(), IsDoubleSix());
  isShakeIt = false;
}

void ShakeDiceGameAniObj::Describe(Type<ShakeDiceGameAniObj>& type) {
  type.Field("body", &ShakeDiceGameAniObj::body).Required();
  type.Field("isLeftDice", &ShakeDiceGameAniObj::isLeftDice);
  type.Method("EndAni", &ShakeDiceGameAniObj::EndAni);
}

}  // namespace oona
