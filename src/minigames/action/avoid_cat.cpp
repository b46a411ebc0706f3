/*
 * Handles taps on the cats and the way they leave. Each AvoidCatItem asks the AvoidCat it refers
 * to whether only one cat is left: earlier cats raise the shared pick count and go, while the last
 * one either wins the stage or slides to a random point, depending on the hourglass.
 * AvoidCatPusher works apart from them and caps the height of its own object.
 */
#include "minigames/action/avoid_cat.h"

#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "minigames/placing.h"
#include "stage/game_scene_manager.h"
#include "stage/helpers/sandglass.h"

namespace oona {

void AvoidCat::Describe(Type<AvoidCat>& type) {
  type.Field("sandglassTimer", &AvoidCat::sandglassTimer);
  type.Field("areaTL", &AvoidCat::areaTL).Required();
  type.Field("areaBR", &AvoidCat::areaBR).Required();
  type.Field("slideSpeed", &AvoidCat::slideSpeed);
  type.Field("catItems", &AvoidCat::catItems);
}

bool AvoidCat::IsClickedTimer() const { return !sandglassTimer || sandglassTimer->IsClickedTimer(); }

Vec2 AvoidCat::GetRandomPos() const {
  return RandomPointBetween(areaTL->AnchoredPosition(), areaBR->AnchoredPosition());
}

void AvoidCat::PauseTime() const {
  if (sandglassTimer) sandglassTimer->PauseTime();
}

void AvoidCatItem::Describe(Type<AvoidCatItem>& type) {
  type.Field("avoidCat", &AvoidCatItem::avoidCat).Required();
  type.Field("delayOff", &AvoidCatItem::delayOff);
  type.Method("TouchedCat", &AvoidCatItem::TouchedCat);
}

void AvoidCatItem::Validate(const Validator& check) const {
  if (delayOff > 0) check.State(&Object(), "Start");
}

void AvoidCatItem::TouchedCat() {
  // On its way out it can still be tapped, and must not count as a second cat.
  if (isLeaving) return;
  // The last cat is known by count alone: with 5 in catItems and 4 picked, 5 - 4 = 1 is below 2.
  // Any cat can therefore turn out to be the last.
  if (!avoidCat->IsLastCat()) {
    avoidCat->AddPickCount();
    Leave();
  } else if (avoidCat->IsClickedTimer()) {
    DebugLog("----ok");
    Leave();
    Stage().CustomResult(true);
    avoidCat->PauseTime();
  } else {
    DebugLog("----slide");
    targetPos = avoidCat->GetRandomPos();
    // The slide reads targetPos, so that is set first. A tap in mid-slide sends the cat on from
    // where it is.
    Restart(coSlide, PlaySlideMove());
  }
}

void AvoidCatItem::Leave() {
  isLeaving = true;
  // A slide still running would go on moving the cat during its exit.
  StopRoutine(coSlide);
  if (delayOff <= 0) return Object().SetActive(false);
  Object().Require<Animator>().Play("Start");
  StartRoutine(DelayObjectOff(delayOff));
}

Routine AvoidCatItem::PlaySlideMove() {
  while (true) {
    // Covers moveSpeed percent of the remaining way: at 10, a target 200 away gives steps of 20,
    // then 18. Such shrinking steps never quite arrive, hence the cut-off below 1 on both axes and
    // the final snap.
    Object().SetAnchoredPosition(Lerp(Object().AnchoredPosition(), targetPos, moveSpeed / 100));
    const Vec2 rest = targetPos - Object().AnchoredPosition();
    if (std::abs(rest.x) < 1 && std::abs(rest.y) < 1) break;
    co_await NextFrame();
  }
  Object().SetAnchoredPosition(targetPos);
}

Routine AvoidCatItem::DelayObjectOff(float sec) {
  co_await Seconds(sec);
  Object().SetActive(false);
}

void AvoidCatPusher::OnLateUpdate() {
  const Vec2 position = Object().Position();
  const float limit = limitPos->Position().y;
  if (position.y > limit) Object().SetPosition({position.x, limit});
}

}  // namespace oona
