/*
 * Places Oona on a stage's node or walks her there, and runs her idle clips. Both ways make her a
 * child of the target node, refresh it and then offer its gift. The idle is driven by the clips
 * themselves: EndNormalAni is called as a clip event, counts the passes and picks the next clip.
 */
#include "meta/map/oona_setter.h"

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/global.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "meta/map/main_scene_manager.h"
#include "meta/map/map_stage_setter.h"

namespace oona {
namespace {

void RefreshNode(const SceneObject* node, bool isDataReload) {
  if (node) node->Require<MapStageSetter>().RefreshUI(isDataReload);
}

}  // namespace

void OonaSetter::Describe(Type<OonaSetter>& type) {
  type.Field("speed", &OonaSetter::speed);
  type.Method("EndNormalAni", &OonaSetter::EndNormalAni);
  type.Method("PlaySound_RollFeet", &OonaSetter::PlaySound_RollFeet);
}

void OonaSetter::Validate(const Validator& check) const {
  for (const char* state : {"Normal1", "Normal2", "Normal3", "RollFeet"}) check.State(&Object(), state);
}

void OonaSetter::RefresfPos(SceneObject* target_obj) {
  // A walk still under way would go on moving her after she has been placed.
  StopRoutine(coWalk);
  endTarget = target_obj;
  if (!endTarget) return;
  RefreshNode(endTarget, false);
  Object().SetParent(endTarget);
  Object().SetLocalPosition({0, 0});
  OfferGift();
}

void OonaSetter::Move(SceneObject* startObj, SceneObject* endObj) {
  startTarget = startObj;
  endTarget = endObj;
  if (startTarget) Object().SetPosition(startTarget->Position());
  if (endTarget) {
    Object().SetParent(endTarget);
    Restart(coWalk, Walk());
  } else if (startTarget) {
    Global::currentStageID = BoxManager::Instance().GetStages_FirstClosedStageID();
    RefreshNode(startTarget, false);
  }
}

// In the end node's own space, so that she arrives even when the map scrolls under her.
Routine OonaSetter::Walk() {
  PlaySfx(SoundCode::SFX_7);
  const float total = glm::length(Object().LocalPosition());
  // Each step covers a share of what is left, so the distance shrinks without reaching 0, and the
  // last tenth is closed by a jump. At a speed of 0.15 a step leaves 85%, which takes 15 steps. If
  // she starts on the spot, the loop is skipped.
  while (glm::length(Object().LocalPosition()) > total / 10) {
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), Vec2(0, 0), speed));
    co_await EndOfFrame();
  }
  Object().SetLocalPosition({0, 0});
  co_await Seconds(0.1F);

  // The nodes compare themselves with this value when they redraw, so it changes before both
  // refreshes: the start node then loses its focus and the end node gains it.
  Global::currentStageID = BoxManager::Instance().GetStages_FirstClosedStageID();
  RefreshNode(startTarget, true);
  RefreshNode(endTarget, true);
  OfferGift();
}

void OonaSetter::OfferGift() const {
  if (endTarget->Require<MapStageSetter>().HasGift()) MainSceneManager::Live().CreateGiftEventPop(*endTarget);
}

void OonaSetter::PlayNormal() { PlayIdle("Normal1", Random::Range(2, 6)); }

void OonaSetter::PlayIdle(std::string_view state, int passes) {
  normalID = state;
  normalRestCount = passes;
  Object().Require<Animator>().Play(state);
}

void OonaSetter::EndNormalAni() {
  // A count of 3 lets the clip end three times, leaving 2, 1 and then 0, before another is chosen.
  if (--normalRestCount > 0) return;
  if (normalID != "Normal1") return PlayNormal();
  PlayIdle(Random::Range(0, 100) < 50 ? "Normal2" : "Normal3", 1);
}

void OonaSetter::PlayRollFeet() { Object().Require<Animator>().Play("RollFeet"); }

void OonaSetter::PlaySound_RollFeet() {
  // Her clip goes on sending this event while an ad is showing, so the sound is held back here.
  if (!Global::isAdsOn) PlaySfx(SoundCode::SFX_28);
}

}  // namespace oona
