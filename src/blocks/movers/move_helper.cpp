/*
 * Starts moves with a sound, from several triggers, and can place the mover first. All of them
 * lead to MoveHelper::Move, which adds the sound to the move of FocusHelper. MoveHelperPosSetter
 * does the same for another object, taking the start from copyPos.
 */
#include "blocks/movers/move_helper.h"

#include "app/sound/sound_manager.h"
#include "stage/game_scene_manager.h"

namespace oona {

void MoveHelper::Describe(Type<MoveHelper>& type) {
  type.Extends<FocusHelper>();
  type.Field("isAnimationMoveTrigger", &MoveHelper::isAnimationMoveTrigger);
  type.Method("MoveFromLastInvenItemPos", &MoveHelper::MoveFromLastInvenItemPos);
}

void MoveHelper::Move() {
  DebugLog("--Move");
  PlaySfx(SoundCode::SFX_18);
  FocusHelper::Move();
}

void MoveHelper::MoveByName(const std::string& msg) {
  DebugLog("--Move msg = {}", msg);
  Move();
}

void MoveHelper::OnUpdate() {
  // The flag is cleared as it is read, so setting it once gives one move.
  if (std::exchange(isAnimationMoveTrigger, false)) Move();
}

void MoveHelper::MoveFromLastInvenItemPos() {
  DebugLog("--MoveFromLastInvenItemPos");
  // The position must be set before Move, so that the move begins with the target where the last
  // item was.
  moveTarget->SetPosition(Stage().GetLastInvenItemPos());
  Move();
}

void MoveHelperPosSetter::Describe(Type<MoveHelperPosSetter>& type) {
  type.Field("copyPos", &MoveHelperPosSetter::copyPos).Required();
  type.Field("linkedMoveHelper", &MoveHelperPosSetter::linkedMoveHelper);
  type.Method("StartMoveHelper", &MoveHelperPosSetter::StartMoveHelper);
  type.Method("StartMoveHelper_UseLink", &MoveHelperPosSetter::StartMoveHelper_UseLink);
}

void MoveHelperPosSetter::StartMoveHelper_UseLink(const std::string& msg) {
  DebugLog("--StartMoveHelper_UseLink msg = {}", msg);
  // The message is only logged, and without a link nothing happens.
  if (linkedMoveHelper) StartFromCopyPos(*linkedMoveHelper);
}

void MoveHelperPosSetter::StartFromCopyPos(SceneObject& mover) const {
  mover.SetPosition(copyPos->Position());
  // The mover needs a MoveHelper of its own.
  mover.Require<MoveHelper>().Move();
}

}  // namespace oona
