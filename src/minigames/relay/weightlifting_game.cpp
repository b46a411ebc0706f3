/*
 * Swells or shrinks an arm's pieces as it is dragged, and reports the lift as won when the upper
 * skin is nearly at full scale. OnDrag compares the pointer with the trailing `startPos`, Approach
 * moves the scales, and ShowEffort fades the lines to match. The arm then calls PlayClear on its
 * `body`, where the win and both failures go through Finish.
 */
#include "minigames/relay/weightlifting_game.h"

#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr float kGrowthShare = 0.1F;
constexpr float kTrailShare = 0.2F;
constexpr float kFullWithin = 0.02F;

void ScaleTowards(const Objects& pieces, Vec2 scale, float share) {
  // Closes a share of the remaining gap, so a share below 1 comes nearer without arriving: from 1
  // towards 2 by 0.1 gives 1.1, then 1.19. Hence the win is judged by `kFullWithin`.
  for (const auto& piece : pieces) piece->SetScale(Lerp(piece->Scale(), scale, share));
}

}  // namespace

void WeightliftingGame::Describe(Type<WeightliftingGame>& type) {
  type.Field("gameAnimator", &WeightliftingGame::gameAnimator).Required();
  type.Method("PlayLeftOut", &WeightliftingGame::PlayLeftOut);
  type.Method("PlayRightOut", &WeightliftingGame::PlayRightOut);
}

void WeightliftingGame::Validate(const Validator& check) const {
  for (const char* state : {"LeftOut", "RightOut", "Clear"}) check.State(&gameAnimator->Object(), state);
}

void WeightliftingGame::Finish(std::string_view state, bool isLifted) {
  gameAnimator->Play(state);
  Stage().CustomResult(isLifted);
}

void WeightliftingGameObj::Describe(Type<WeightliftingGameObj>& type) {
  using Self = WeightliftingGameObj;
  type.Field("body", &Self::body).Required();
  type.Field("upSkinObjs", &Self::upSkinObjs);
  type.Field("upLineObjs", &Self::upLineObjs);
  type.Field("upSkinMin", &Self::upSkinMin);
  type.Field("upSkinMax", &Self::upSkinMax);
  type.Field("upLineOffset", &Self::upLineOffset);
  type.Field("downSkinObjs", &Self::downSkinObjs);
  type.Field("downLineObjs", &Self::downLineObjs);
  type.Field("downSkinMin", &Self::downSkinMin);
  type.Field("downSkinMax", &Self::downSkinMax);
  type.Field("downLineOffset", &Self::downLineOffset);
  type.Field("decoLineObjs", &Self::decoLineObjs);
  type.Field("isLeftOn", &Self::isLeftOn);
}

void WeightliftingGameObj::Validate(const Validator& check) const {
  // ShowEffort divides by this difference and reads the first upper skin.
  check.That(!upSkinObjs.empty() && upSkinMax.x > upSkinMin.x, "an arm needs an upper skin that can grow along x");
}

void WeightliftingGameObj::OnCreate() {
  // A share of 1 sets the smallest scales at once, whatever the content had.
  Approach(upSkinMin, downSkinMin, 1);
  ShowEffort();
}

void WeightliftingGameObj::OnBeginDrag(const PointerEvent& /*event*/) {
  DebugLog("----OnPointerDown");
  // The first pull is measured from the arm's own position, not from the pointer.
  startPos = Object().Position();
  if (!Stage().IsScreenBlocked()) PlayTouchSound();
}

void WeightliftingGameObj::OnDrag(const PointerEvent& event) {
  if (Stage().IsScreenBlocked()) return;
  DebugLog("----OnDrag startPos = {}, {}", startPos.x, startPos.y);
  const Vec2 pull = event.position - startPos;
  const bool isOutwards = isLeftOn ? pull.x < 0 : pull.x > 0;
  const bool isInwards = isLeftOn ? pull.x > 0 : pull.x <= 0;
  // On a left arm a pull of (-10, -5) grows, (10, 5) shrinks, and (-10, 5) changes nothing.
  if (isOutwards && pull.y <= 0) Approach(upSkinMax, downSkinMax, kGrowthShare);
  if (isInwards && pull.y >= 0) Approach(upSkinMin, downSkinMin, kGrowthShare);
  // From 0 with the pointer at 100 the trail moves to 20, so it lags behind and a reversed drag
  // changes the sign of the pull.
  startPos = Lerp(startPos, event.position, kTrailShare);
  ShowEffort();

  const float distance = glm::distance(upSkinObjs.front()->Scale(), upSkinMax);
  DebugLog("----distance = {}", distance);
  if (distance < kFullWithin) body->PlayClear();
}

void WeightliftingGameObj::OnEndDrag(const PointerEvent& /*event*/) {
  DebugLog("----OnPointerUp");
  if (!Stage().IsScreenBlocked()) PlayTouchSound();
}

void WeightliftingGameObj::Approach(Vec2 upSkin, Vec2 downSkin, float share) const {
  ScaleTowards(upSkinObjs, upSkin, share);
  ScaleTowards(upLineObjs, upSkin + upLineOffset, share);
  ScaleTowards(downSkinObjs, downSkin, share);
  ScaleTowards(downLineObjs, downSkin + downLineOffset, share);
}

void WeightliftingGameObj::ShowEffort() const {
  const float growth = (upSkinObjs.front()->Scale().x - upSkinMin.x) / (upSkinMax.x - upSkinMin.x);
  // With scales from 1 to 2, a skin at 1.25 gives an opacity of 0.25.
  for (const auto& line : decoLineObjs) line->color.a = Clamp01(growth);
}

}  // namespace oona
