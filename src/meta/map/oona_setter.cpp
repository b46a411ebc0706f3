#include "meta/map/oona_setter.h"

#include <array>
#include <vector>

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/global.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "engine/scene/scene_object.h"
#include "meta/map/main_scene_manager.h"
#include "meta/map/map_stage_setter.h"

namespace oona {
namespace {

void RefreshNode(const SceneObject* node, bool isDataReload) {
  if (node) node->Require<MapStageSetter>().RefreshUI(isDataReload);
}

/// On her board, else beside it: first on the side where fewer numbers are in her way.
constexpr std::array kPlaces{Vec2(0, 0), Vec2(-200, -50), Vec2(200, -50)};

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 overlap = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0, 0));
  return overlap.x * overlap.y;
}

}  // namespace

void OonaSetter::Describe(Type<OonaSetter>& type) {
  type.Field("speed", &OonaSetter::speed);
  type.Method("EndNormalAni", &OonaSetter::EndNormalAni);
  type.Method("PlaySound_RollFeet", &OonaSetter::PlaySound_RollFeet);
}

void OonaSetter::Validate(const Validator& check) const {
  for (const char* state : {"Normal1", "Normal2", "Normal3", "RollFeet"}) check.State(&Object(), state);
  check.That(Object().FindDescendant("Body") != nullptr, "she needs a child named Body, her figure");
}

void OonaSetter::OnCreate() {
  // Taken before her clips move her. The highest of them lifts her by this much.
  constexpr float kHop = 60;
  const SceneObject& body = *Object().FindDescendant("Body");
  restingFigure = Moved(body.LocalRect(), body.LocalPosition());
  restingFigure.max.y += kHop;
}

void OonaSetter::RefresfPos(SceneObject* target_obj) {
  StopRoutine(coWalk);
  endTarget = target_obj;
  if (!endTarget) return;
  RefreshNode(endTarget, false);
  Object().SetParent(endTarget);
  Object().SetLocalPosition(PlaceOn(*endTarget));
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
  const Vec2 place = PlaceOn(*endTarget);
  const float total = glm::length(Object().LocalPosition() - place);
  while (glm::length(Object().LocalPosition() - place) > total / 10) {
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), place, speed));
    co_await EndOfFrame();
  }
  Object().SetLocalPosition(place);
  co_await Seconds(0.1F);

  Global::currentStageID = BoxManager::Instance().GetStages_FirstClosedStageID();
  RefreshNode(startTarget, true);
  RefreshNode(endTarget, true);
  OfferGift();
}

Vec2 OonaSetter::PlaceOn(const SceneObject& node) const {
  if (!node.Parent()) return kPlaces[0];
  // In world units, from the node's pivot. Her own number lies before her feet.
  const Vec2 scale = node.WorldScale();
  const Rect figure{restingFigure.min * scale, restingFigure.max * scale};
  std::vector<Rect> numbers;
  for (const SceneObject* other : node.Parent()->Children()) {
    const auto* stage = other->Get<MapStageSetter>();
    if (other != &node && stage) numbers.push_back(Moved(stage->NumberLabel().WorldBounds(), -node.Position()));
  }
  const auto hidden = [&](Vec2 place) {
    float area = 0;
    for (const Rect& number : numbers) area += OverlapArea(Moved(figure, place * scale), number);
    return area;
  };
  Vec2 best = kPlaces[0];
  float least = hidden(best);
  for (const Vec2 place : kPlaces) {
    if (least <= 0) break;
    if (const float area = hidden(place); area < least) best = place, least = area;
  }
  return best;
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
  if (--normalRestCount > 0) return;
  if (normalID != "Normal1") return PlayNormal();
  PlayIdle(Random::Range(0, 100) < 50 ? "Normal2" : "Normal3", 1);
}

void OonaSetter::PlayRollFeet() { Object().Require<Animator>().Play("RollFeet"); }

void OonaSetter::PlaySound_RollFeet() {
  if (!Global::isAdsOn) PlaySfx(SoundCode::SFX_28);
}

}  // namespace oona
