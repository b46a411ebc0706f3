/*
 * Runs the cat's jumps, one routine to a jump. Jump picks the next stone and settles beforehand
 * whether it will sink; Fly then climbs, drops and sorts the landing into a miss, a sinking or a
 * safe ride. Both rely on myIdx, which names the stone of the current jump. A safe landing turns
 * the button's input back on, while the other two leave it off.
 */
#include "blocks/stones/flow_stone_jump_cat.h"

#include "blocks/drag/action_obj.h"
#include "blocks/drag/drop_targets.h"
#include "blocks/stones/flow_stone.h"
#include "data/global.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace oona {
namespace {

/// The stones before this one sink only by chance.
constexpr int kFirstSinkingStone = 2;
constexpr int kSinkPercent = 30;

// Stones count from 0, so 0 and 1 take the roll and stone 2 onwards sinks without one. A roll of
// 29 sinks, 30 holds.
bool DrawSinking(int stone) {
  if (stone >= kFirstSinkingStone) return true;
  const int rate = Random::Range(0, 100);
  DebugLog("----rate = {}", rate);
  return rate < kSinkPercent;
}

void SetY(SceneObject& object, float y) { object.SetPosition({object.Position().x, y}); }

}  // namespace

void FlowStone_JumpCat::Describe(Type<FlowStone_JumpCat>& type) {
  type.Field("stones", &FlowStone_JumpCat::stones).Required();
  type.Field("stoneWChecker", &FlowStone_JumpCat::stoneWChecker).Required();
  type.Field("jumpUpBase", &FlowStone_JumpCat::jumpUpBase).Required();
  type.Field("catObj", &FlowStone_JumpCat::catObj).Required();
  type.Field("missCat", &FlowStone_JumpCat::missCat).Required();
  type.Field("fallDownBase", &FlowStone_JumpCat::fallDownBase).Required();
  type.Field("jumpCat", &FlowStone_JumpCat::jumpCat).Required();
  type.Field("waterCat", &FlowStone_JumpCat::waterCat).Required();
  type.Field("normalCat", &FlowStone_JumpCat::normalCat).Required();
  type.Field("jumpButton", &FlowStone_JumpCat::jumpButton).Required();
  type.Field("jumpedLayerDepths", &FlowStone_JumpCat::jumpedLayerDepths).Required();
  type.Field("changeDepthTarget", &FlowStone_JumpCat::changeDepthTarget).Required();
  type.Method("Jump", &FlowStone_JumpCat::Jump);
}

// The reach is 80% of a whole width, worked out from half of one: a checker 50 from the first
// stone's middle gives 50 x 2 x 0.8 = 80. That one measure serves for all the stones.
void FlowStone_JumpCat::OnStart() {
  stoneContactW = std::abs(stoneWChecker->Position().x - stones.at(0)->Object().Position().x) * 2 * 0.8F;
}

void FlowStone_JumpCat::Jump() {
  // Both lists are indexed by myIdx, so the shorter sets the limit: with 4 stones and 3 depths the
  // fourth jump is refused.
  if (myIdx + 1 >= std::min(std::ssize(stones), std::ssize(jumpedLayerDepths))) return;
  ++myIdx;
  DrawAbove(*jumpedLayerDepths[myIdx]);
  upPos = jumpUpBase->Position();
  fallPos = fallDownBase->Position();
  isSinkStone = DrawSinking(myIdx);
  // The cat's parent is still the stone it is leaving, so it is that stone the player gets back.
  SetFootingHandled(true);
  jumpButton->raycastTarget = false;
  Restart(coJump, Fly());
}

Routine FlowStone_JumpCat::Fly() {
  SceneObject& cat = Object();
  do {
    co_await EndOfFrame();
    SetY(cat, cat.Position().y + speed);
  } while (cat.Position().y < upPos.y);

  // The player may hold the stone out of its lane meanwhile: the cat comes down on it where it is.
  const auto stoneY = [this] { return stones[myIdx]->Object().Position().y; };
  co_await EndOfFrame();
  // Looks a step ahead so that the cat stops above the stone. From 25 above a still stone, at
  // speed 10, it goes to 15 and then 5; SetY below closes the rest.
  while (cat.Position().y - speed > stoneY()) {
    SetY(cat, cat.Position().y - speed);
    co_await EndOfFrame();
  }

  SceneObject& stone = stones[myIdx]->Object();
  // SetFootingHandled works on the cat's parent, so this has to come before the safe branch locks
  // the stone.
  cat.SetParent(&stone);
  SetY(cat, stone.Position().y);
  const float distance = std::abs(cat.Position().x - stone.Position().x);
  DebugLog("{}---distance = {} < stoneHalfW x 2 = {}", myIdx, distance, stoneContactW);
  if (distance >= stoneContactW) {
    co_await FallIntoWater();
  } else if (isSinkStone) {
    StopStones();
    stones[myIdx]->SetSinkStone();
    missCat->Play("Start");
  } else {
    SetFootingHandled(false);
    jumpButton->raycastTarget = true;
  }
}

Routine FlowStone_JumpCat::FallIntoWater() {
  DebugLog("---fall water!!");
  StopStones();
  missCat->SetEnabled(false);
  for (bool isDown = false; !isDown;) {
    co_await EndOfFrame();
    const float y = catObj->Position().y - speed;
    isDown = y <= fallPos.y;
    SetY(*catObj, std::max(y, fallPos.y));
  }
  DebugLog("---fall gameover!!");
  waterCat->SetActive(true);
  normalCat->SetActive(false);
  jumpCat->SetActive(false);
}

void FlowStone_JumpCat::DrawAbove(const SceneObject& layer) const {
  // Going last first keeps the layer's index from shifting under the move.
  changeDepthTarget->SetAsLastSibling();
  changeDepthTarget->SetSiblingIndex(layer.SiblingIndex() + 1);
}

void FlowStone_JumpCat::SetFootingHandled(bool isHandled) const {
  const SceneObject* footing = Object().Parent();
  auto* handle = footing ? footing->Get<ActionObj>() : nullptr;
  if (!handle) return;
  handle->SetEnabled(isHandled);
  if (auto* combine = footing->Get<CombineAction>()) combine->SetEnabled(isHandled);
}

void FlowStone_JumpCat::StopStones() const {
  for (const auto& stone : stones) stone->StopFlow();
}

}  // namespace oona
