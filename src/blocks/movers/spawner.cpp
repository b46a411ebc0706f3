/*
 * Fills an area with copies of a template at random intervals, and walks those that can walk
 * across it. Generate waits, checks how many copies are about, then creates, places, switches on
 * and sorts a new one. Place gives a walker its direction and end before it is switched on, since
 * that switch is what sets its prepared routine going. The walker destroys itself past its end,
 * which makes room for another.
 */
#include "blocks/movers/spawner.h"

#include "engine/core/random.h"

namespace oona {

void ObjWalker::Describe(Type<ObjWalker>& type) {
  type.Field("minSpeed", &ObjWalker::minSpeed);
  type.Field("maxSpeed", &ObjWalker::maxSpeed);
}

void ObjWalker::Init(Direction direction, float end_x) {
  Object().SetScale({direction == Direction::Right ? -1 : 1, Object().Scale().y});
  coMove = RoutineHandle(Walk(direction == Direction::Left, end_x));
}

Routine ObjWalker::Walk(bool isLeft, float endX) {
  constexpr float aniLimit = 100;
  constexpr float aniRate = 20;
  const float slowest = minSpeed == 0 ? 1 : minSpeed;
  // A maximum below the minimum would turn the range round, so it is raised to the minimum.
  const float moveSpeed = Random::Range(slowest, std::max(maxSpeed, slowest));
  const Vec2 startSize = Object().Size();
  for (float ani = 0;; ani = ani + moveSpeed > aniLimit ? 0 : ani + moveSpeed) {
    co_await EndOfFrame();
    const Vec2 position = Object().Position() + Vec2(isLeft ? -moveSpeed : moveSpeed, 0);
    Object().SetPosition(position);
    if (isLeft ? position.x < endX : position.x > endX) co_return Object().Destroy();
    // Rises from 0 to 1 and falls back as ani goes from 0 to 100: 25 gives 0.5, 50 gives 1 and 75
    // gives 0.5.
    const float phase = 1 - std::abs(std::floor(ani) / (aniLimit / 2) - 1);
    // Works from the starting size so that changes don't pile up. At phase 1 the width is 1.025
    // times and the height 0.95 times the original.
    Object().SetSize(startSize * Vec2(1 + phase * 0.5F / aniRate, 1 - phase / aniRate));
  }
}

void AutoObjCreator::Describe(Type<AutoObjCreator>& type) {
  type.Field("style", &AutoObjCreator::style);
  type.Field("isLayerSort", &AutoObjCreator::isLayerSort);
  type.Field("prefObj", &AutoObjCreator::prefObj).Required();
  type.Field("pointTopLeft", &AutoObjCreator::pointTopLeft).Required();
  type.Field("pointBotRight", &AutoObjCreator::pointBotRight).Required();
  type.Field("timeGapMin", &AutoObjCreator::timeGapMin);
  type.Field("timeGapMax", &AutoObjCreator::timeGapMax);
  type.Field("objMax", &AutoObjCreator::objMax);
  type.Field("genLimit", &AutoObjCreator::genLimit);
}

void AutoObjCreator::OnEnable() {
  // The routine is made once and resumed after that, so its count carries on when the object is
  // switched off and on.
  if (!coGen) coGen = RoutineHandle(Generate());
  ResumeRoutine(coGen);
}

Routine AutoObjCreator::Generate() {
  for (int count = 0; genLimit == 0 || count <= genLimit;) {
    co_await Seconds(Random::Range(timeGapMin, timeGapMax));
    const auto others = Object().GetAllInChildren<AutoObjMarker>();
    // A full area costs another wait but does not count towards genLimit. With objMax at 0 nothing
    // is ever made.
    if (std::ssize(others) >= objMax) continue;
    SceneObject& spawned = prefObj->Instantiate(&Object());
    Place(spawned);
    spawned.SetActive(true);
    if (isLayerSort) PutBehindLowerOnes(spawned, others);
    ++count;
  }
}

void AutoObjCreator::Place(SceneObject& spawned) const {
  const Vec2 topLeft = pointTopLeft->Position();
  const Vec2 bottomRight = pointBotRight->Position();
  // Picks one of two opposite edges; the area style ignores the choice.
  const bool isFirstSide = Random::Range(0, 2) == 0;
  const Vec2 side = isFirstSide ? topLeft : bottomRight;
  const float x = style == GenStyle::Horizontal ? side.x : Random::Range(topLeft.x, bottomRight.x);
  const float y = style == GenStyle::Vertical ? side.y : Random::Range(bottomRight.y, topLeft.y);
  spawned.SetPosition({x, y});
  if (auto* walker = spawned.Get<ObjWalker>(); walker && style == GenStyle::Horizontal) {
    // A walker from the left edge heads right until it passes the right edge, and the other way
    // round.
    walker->Init(isFirstSide ? Direction::Right : Direction::Left, isFirstSide ? bottomRight.x : topLeft.x);
  }
}

void AutoObjCreator::PutBehindLowerOnes(SceneObject& spawned, const std::vector<AutoObjMarker*>& others) {
  const SceneObject* nearest = nullptr;
  for (const AutoObjMarker* other : others) {
    // Looks for the closest object below the new one: for a new one at 50 among 10, 30 and 70,
    // that is 30.
    const float y = other->Object().Position().y;
    if (y < spawned.Position().y && (!nearest || y > nearest->Position().y)) nearest = &other->Object();
  }
  // Taking that object's index puts the new one just before it in the order. With nothing lower,
  // the new one stays where it was created.
  if (nearest) spawned.SetSiblingIndex(nearest->SiblingIndex());
}

}  // namespace oona
