/*
 * Drops copies of random prefabs from a line and moves each one until it is level with an end
 * marker. AvoidFallingGame waits for a gap, creates an item and hands it a speed, the marker and
 * the isTimeGame flag through Init; from then on the item moves itself in its own routine. Both
 * routines idle while the stage is paused, and with isTimeGame set they stop for good once the
 * stage has finished.
 */
#include "minigames/action/avoid_falling_game.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

/// Seconds between drops that nobody can dodge.
constexpr float kDownpourGap = 0.05F;

Vec2 Heading(Direction direction) {
  if (direction == Direction::Left) return {-1, 0};
  if (direction == Direction::Right) return {1, 0};
  if (direction == Direction::Up) return {0, 1};
  return {0, direction == Direction::Down ? -1 : 0};
}

void CorrectRange(float& min, float& max) {
  // A minimum of 0 counts as unset and becomes 1, then the maximum is raised to at least the
  // minimum: 0 and 0 become 1 and 1, while 2 and 1 become 2 and 2.
  if (min == 0) min = 1;
  max = std::max(min, max);
}

}  // namespace

void AvoidFallingItem::Describe(Type<AvoidFallingItem>& type) {
  type.Field("moveTo", &AvoidFallingItem::moveTo);
  type.Field("aniControl", &AvoidFallingItem::aniControl);
  type.Field("startAni", &AvoidFallingItem::startAni);
  type.Field("endAni", &AvoidFallingItem::endAni);
}

void AvoidFallingItem::Validate(const Validator& check) const {
  for (const std::string& state : {startAni, endAni}) {
    if (aniControl && !state.empty()) check.State(&aniControl->Object(), state);
  }
}

void AvoidFallingItem::Init(float newSpeed, SceneObject& end, bool endsWithStage) {
  speed = newSpeed;
  endPos = end;
  isTimeGame = endsWithStage;
  Restart(coMove, MoveItem());
  if (aniControl && !startAni.empty()) aniControl->Play(startAni);
}

void AvoidFallingItem::OnEnable() {
  // Without a coMove, Init has not yet supplied speed and marker, so there is nothing to resume.
  // Later enablings carry on from the present position.
  if (coMove) Restart(coMove, MoveItem());
}

Routine AvoidFallingItem::MoveItem() {
  const Vec2 heading = Heading(moveTo);
  for (bool hasArrived = false; !hasArrived;) {
    co_await NextFrame();
    // The item stays where it is: neither endAni nor the destruction below is reached.
    if (isTimeGame && Stage().IsGameFinished()) co_return;
    if (Stage().IsGamePause() || heading == Vec2(0, 0)) continue;
    // Only the distance along the heading counts, so the marker need not lie straight ahead. With
    // speed 5 and 12 to go, the steps are 5, 5 and 2; the last is cut to the rest and ends the
    // loop.
    const float rest = glm::dot(endPos->Position() - Object().Position(), heading);
    Object().SetPosition(Object().Position() + heading * std::min(speed, rest));
    hasArrived = rest < speed;
  }
  if (aniControl && !endAni.empty()) {
    aniControl->Play(endAni);
  } else {
    Object().Destroy();
  }
}

void AvoidFallingGame::Describe(Type<AvoidFallingGame>& type) {
  using Self = AvoidFallingGame;
  type.Field("posTL", &Self::posTL).Required();
  type.Field("posBR", &Self::posBR).Required();
  type.Field("fallings", &Self::fallings);
  type.Field("endPos", &Self::endPos).Required();
  type.Field("dropGapMin", &Self::dropGapMin);
  type.Field("dropGapMax", &Self::dropGapMax);
  type.Field("speedMin", &Self::speedMin);
  type.Field("speedMax", &Self::speedMax);
  type.Field("isTimeGame", &Self::isTimeGame);
  type.Field("isGenAccelation", &Self::isGenAccelation);
  type.Field("forcedGameOverTime", &Self::forcedGameOverTime);
  type.Field("padSpeed", &Self::padSpeed).Required();
  type.Field("gameOverCat", &Self::gameOverCat).Required();
  type.Method("PlayGameOverAni", &Self::PlayGameOverAni);
}

void AvoidFallingGame::Validate(const Validator& check) const {
  check.State(&gameOverCat->Object(), "Start");
  for (const auto& falling : fallings) {
    check.That(falling->Get<AvoidFallingItem>() != nullptr, "whatever falls needs an AvoidFallingItem");
  }
}

void AvoidFallingGame::OnEnable() {
  // The ranges are corrected before the routine draws its first gap from them.
  CorrectRange(dropGapMin, dropGapMax);
  CorrectRange(speedMin, speedMax);
  Restart(coDrop, StartDropItems());
}

void AvoidFallingGame::OnStart() { Stage().SetPadSpeed(padSpeed); }

Routine AvoidFallingGame::StartDropItems() {
  // CreateItem picks from fallings and needs at least one entry; with none, the routine ends at
  // once.
  while (!fallings.empty()) {
    const float next = NextGap();
    co_await Seconds(next);
    if (isTimeGame && Stage().IsGameFinished()) co_return;
    if (Stage().IsGamePause()) continue;
    // Gaps that end in a pause are left out, so playTime covers only the waits that led to a drop.
    playTime += next;
    CreateItem();
  }
}

float AvoidFallingGame::NextGap() {
  const float next = Random::Range(dropGapMin, dropGapMax);
  if (!isGenAccelation) return next;
  // Grows by one kDelta for each gap drawn, not for each frame.
  accelTime += Time::kDelta;
  if (forcedGameOverTime > 0 && forcedGameOverTime < playTime) return kDownpourGap;
  // With a minimum of 0.5 and accelTime at 0.3, a draw of 1.2 becomes 0.9 and a draw of 0.6 is
  // held at 0.5.
  return std::max(next - accelTime, dropGapMin);
}

void AvoidFallingGame::CreateItem() {
  SceneObject& item = Random::Pick(fallings)->Instantiate(&Object());
  const Vec2 left = posTL->LocalPosition();
  item.SetLocalPosition({Random::Range(left.x, posBR->LocalPosition().x), left.y});
  item.SetActive(true);
  item.Require<AvoidFallingItem>().Init(Random::Range(speedMin, speedMax), *endPos, isTimeGame);
}

void AvoidFallingGame::PlayGameOverAni() { gameOverCat->Play("Start"); }

}  // namespace oona
