/*
 * Lets a stone drift to and fro between two markers, one step a frame, and stand still while its
 * handle is held. The routine started on enable compares the handle's state with that of the frame
 * before, so that it notices both the grab and the release. Of the two helpers, one places an
 * object at a random distance from the stone, and the other reports the result to the stage once
 * its objects are all on.
 */
#include "blocks/stones/flow_stone.h"

#include "blocks/drag/action_obj.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "stage/game_scene_manager.h"

namespace oona {

void FlowStone::Describe(Type<FlowStone>& type) {
  type.Field("leftPos", &FlowStone::leftPos).Required();
  type.Field("rightPos", &FlowStone::rightPos).Required();
  type.Field("actionObjTarget", &FlowStone::actionObjTarget).Required();
  type.Field("defualtMove", &FlowStone::defualtMove);
  type.Field("speed", &FlowStone::speed);
  type.Field("sinkAni", &FlowStone::sinkAni).Required();
}

void FlowStone::OnEnable() {
  // A direction already set is kept, so a stone that is switched off and on again carries on the
  // same way. A default of 0 means left.
  if (move == 0) move = defualtMove > 0 ? 1 : -1;
  if (speed == 0) speed = 1;
  Restart(coMove, Flow());
}

void FlowStone::StopFlow() {
  DebugLog("---StopFlow--");
  // The routine keeps running and still puts the stone back after a release; only the drifting
  // stops.
  isStopFlow = true;
  if (auto* handle = Object().Get<ActionObj>()) handle->SetEnabled(false);
}

void FlowStone::SetSinkStone() {
  DebugLog("---SetSinkStone--");
  sinkAni->Play("Start");
}

bool FlowStone::IsHeld() const { return actionObjTarget->Require<ActionObj>().IsClicked(); }

Routine FlowStone::Flow() {
  while (true) {
    co_await EndOfFrame();
    // Stores this frame's state and yields the last one, so each grab and each release is seen in
    // exactly one frame.
    const bool wasHeld = std::exchange(isMemo, IsHeld());
    if (isMemo && !wasHeld) pickedPos.x = Object().AnchoredPosition().x;
    // Let go, the stone returns to the x it was picked up at, and may drift on from there in the
    // same frame.
    if (!isMemo && wasHeld) Object().SetAnchoredPosition(pickedPos);
    if (!isMemo && !isStopFlow) Drift();
  }
}

void FlowStone::Drift() {
  // The step is per frame and not scaled by time, so the pace follows the frame rate.
  Vec2 position = Object().Position() + Vec2(move * speed, 0);
  const float bound = (move < 0 ? leftPos : rightPos)->Position().x;
  // Multiplying by the direction lets one test serve both ways: moving left past a bound of 100 to
  // 98 gives -2 times -1, which is above 0, so the stone is set to 100 and turns.
  if ((position.x - bound) * move > 0) {
    position.x = bound;
    move = -move;
  }
  Object().SetPosition(position);
}

void FlowStonePartnerFish::Describe(Type<FlowStonePartnerFish>& type) {
  type.Field("targetStone", &FlowStonePartnerFish::targetStone).Required();
  type.Method("ResetPosition", &FlowStonePartnerFish::ResetPosition);
}

void FlowStonePartnerFish::ResetPosition() {
  const float stoneX = targetStone->AnchoredPosition().x;
  const float gap = Random::Range(265.0F, 720.0F);
  // Goes from the stone toward the other side: a stone at -300 with a gap of 400 gives 100, one at
  // 300 gives -100. A stone at exactly 0 counts as being on the right.
  Object().SetAnchoredX(stoneX < 0 ? stoneX + gap : stoneX - gap);
}

void FlowStoneEndChecker::Describe(Type<FlowStoneEndChecker>& type) {
  type.Field("checkObjects", &FlowStoneEndChecker::checkObjects);
  type.Field("onTarget", &FlowStoneEndChecker::onTarget).Required();
  type.Method("Check", &FlowStoneEndChecker::Check);
}

void FlowStoneEndChecker::Check() {
  DebugLog("----Check");
  // Nothing changes until they are all on, so this can be called after each step.
  if (!AreAll(checkObjects, true)) return;
  onTarget->SetActive(true);
  Object().SetActive(false);
  Stage().CustomResult(true);
}

}  // namespace oona
