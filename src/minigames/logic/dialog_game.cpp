/*
 * Pointer events only set targetAngle; the routine RotateDialog applies it once a frame and turns
 * it into a notch index. When the index changes, TurnTo classes the move as up, down or a jump and
 * advances the two-stage lock. Once the lock opens, the routine ends, blocks the screen and starts
 * the handle's animation.
 */
#include "minigames/logic/dialog_game.h"

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr int kFullTurn = 360;
constexpr float kRestAngle = 90;

enum class Step { Down, Up, Jump };

/// A move across the zero mark is measured from the notch beyond it, so it may be one notch longer.
Step StepBetween(int from, int to, int maxIdx) {
  // With notches of 30 degrees maxIdx is 11. From 11 to 1 is measured from 0, a distance of 1, and
  // counts as Up; from 3 to 5 is a Jump.
  bool isIncrease = to > from;
  int preIdx = from;
  if (from == maxIdx && to < maxIdx / 2) {
    isIncrease = true;
    preIdx = 0;
  } else if (from == 0 && to > maxIdx / 2) {
    isIncrease = false;
    preIdx = maxIdx;
  }
  if (std::abs(to - preIdx) > 1) return Step::Jump;
  return isIncrease ? Step::Up : Step::Down;
}

// The second modulo lifts negative angles into 0 to 359: -30.5 becomes -31, then 329.
int WholeDegrees(float angle) { return (static_cast<int>(std::floor(angle)) % kFullTurn + kFullTurn) % kFullTurn; }

}  // namespace

void DialogGame::Describe(Type<DialogGame>& type) {
  type.Field("dialog", &DialogGame::dialog).Required();
  type.Field("dialogImg", &DialogGame::dialogImg).Required();
  type.Field("clearOnObj", &DialogGame::clearOnObj).Required();
  type.Field("handleAni", &DialogGame::handleAni).Required();
  type.Field("stopLamp", &DialogGame::stopLamp);
  type.Field("indexGap", &DialogGame::indexGap);
  type.Method("EndHandleAni", &DialogGame::EndHandleAni);
}

void DialogGame::Validate(const Validator& check) const {
  check.State(&handleAni->Object(), "Start");
  check.That(indexGap > 0, "indexGap must be above 0");
}

float DialogGame::GetAngle(Vec2 start, Vec2 end) {
  return std::atan2(end.y - start.y, end.x - start.x) / kRadiansPerDegree;
}

void DialogGame::OnEnable() {
  // Before OnStart has run the handle is empty, so nothing starts here yet.
  if (coRotate) Restart(coRotate, RotateDialog());
}

void DialogGame::OnStart() {
  // Integer division gives a notch: with a gap of 30, a draw of 100 is notch 3.
  clearAngleIdx1 = Random::Range(0, kFullTurn) / indexGap;
  clearAngleIdx2 = Random::Range(0, kFullTurn) / indexGap;
  imgAngle = targetAngle = kRestAngle;
  dialogImg->SetRotation(kRestAngle);
  Restart(coRotate, RotateDialog());
}

void DialogGame::OnPointerDown(const PointerEvent& event) {
  grip.Take(event);
  if (Stage().IsScreenBlocked()) return;
  startAngle = GetAngle(dialog->Position(), event.position);
  imgAngle = dialogImg->Rotation();
}

void DialogGame::OnDrag(const PointerEvent& event) {
  if (!grip.Has(event) || Stage().IsScreenBlocked()) return;
  // The dial turns by as much as the pointer has: pressed at 10 degrees with the dial at 90, a
  // pointer at 40 asks for 120.
  targetAngle = imgAngle + GetAngle(dialog->Position(), event.position) - startAngle;
}

void DialogGame::OnPointerUp(const PointerEvent& event) {
  if (grip.Has(event) && !Stage().IsScreenBlocked()) targetAngle = dialogImg->Rotation();
}

Routine DialogGame::RotateDialog() {
  for (bool isOpen = false; !isOpen;) {
    co_await EndOfFrame();
    dialogImg->SetRotation(targetAngle);
    const int index = WholeDegrees(targetAngle) / indexGap;
    // The first pass has no earlier notch, so it makes no move and no sound. TurnTo reads
    // memoAngleIdx, so the new index is stored after it.
    isOpen = memoAngleIdx >= 0 && index != memoAngleIdx && TurnTo(index);
    memoAngleIdx = index;
  }
  Stage().ScreenBlock();
  handleAni->Play("Start");
}

bool DialogGame::TurnTo(int index) {
  const Step step = StepBetween(memoAngleIdx, index, (kFullTurn - 1) / indexGap);
  const bool isStop =
      isNext ? step == Step::Up && index == clearAngleIdx2 : step == Step::Down && index == clearAngleIdx1;
  const bool opens = isNext && isStop;
  // After the first stop, moves up keep the progress; a move down or a jump loses it, and the
  // first stop must be reached again.
  isNext = isNext ? step == Step::Up : isStop;
  PlaySfx(isStop ? SoundCode::SFX_33 : SoundCode::SFX_23_7);
  if (stopLamp) stopLamp->SetActive(isNext);
  return opens;
}

}  // namespace oona
