/*
 * Switches a sign between plus and times on a tap and turns its picture to match. The press stores
 * its position, and the release flips isMultiple before the turn begins.
 */
#include "minigames/math/math_puzzle_sign_item2.h"

#include "stage/game_scene_manager.h"

namespace oona {

void MathPuzzleSignItem2::Describe(Type<MathPuzzleSignItem2>& type) {
  type.Field("clickDistance", &MathPuzzleSignItem2::clickDistance);
}

void MathPuzzleSignItem2::OnPointerDown(const PointerEvent& event) {
  grip.Take(event);
  if (!Stage().IsScreenBlocked()) clickedPos = event.position;
}

void MathPuzzleSignItem2::OnPointerUp(const PointerEvent& event) {
  if (!grip.IsReleasedBy(event) || Stage().IsScreenBlocked()) return;
  // With a clickDistance of 20, a travel of 19 still taps and 20 does not.
  if (clickDistance != 0 && glm::distance(clickedPos, event.position) >= clickDistance) return;
  isMultiple = !isMultiple;
  Restart(coRotate, RotateStart(isMultiple ? multipleAngle : plusAngle));
  PlayTouchSound();
}

Routine MathPuzzleSignItem2::RotateStart(float angle) {
  // From 0 to 45 the gap halves to about 0.7 in six frames, then the angle snaps.
  while (std::abs(Object().Rotation() - angle) > 1) {
    Object().SetRotation(Lerp(Object().Rotation(), angle, 0.5F));
    co_await EndOfFrame();
  }
  Object().SetRotation(angle);
}

}  // namespace oona
