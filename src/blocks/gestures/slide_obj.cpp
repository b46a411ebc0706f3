/*
 * Judges a press and its release as a swipe and runs what follows from it. Judge measures the
 * stroke, then starts the object's clip, turns a page or finishes at once. A clip or a page turn
 * reports back through a callback, and all three routes end in EndedAction. From Judge until then
 * isSliding is set, which keeps a second swipe from starting.
 */
#include "blocks/gestures/slide_obj.h"

#include "app/ui/page_setter.h"
#include "blocks/drag/action_obj.h"
#include "blocks/drag/drag_direction_checker.h"
#include "blocks/reactions/event_target_action.h"
#include "blocks/reactions/play_action.h"
#include "stage/game_scene_manager.h"
#include "stage/input/obj_pick_controller.h"

namespace oona {

void SlideObj::Describe(Type<SlideObj>& type) {
  type.Field("direction", &SlideObj::direction);
  type.Field("needDistance", &SlideObj::needDistance);
  type.Field("isCheckWorldPos", &SlideObj::isCheckWorldPos);
  type.Field("targetKey", &SlideObj::targetKey);
  type.Field("isSlidedEnd", &SlideObj::isSlidedEnd);
  type.Field("isSlidedResult", &SlideObj::isSlidedResult);
  type.Field("pagingTarget", &SlideObj::pagingTarget);
  type.Field("pageSetter", &SlideObj::pageSetter);
  // The callbacks are handed over as strings in Judge and TurnPage, so these names must stay the
  // same as there.
  type.Method("CallbackPlayAction", &SlideObj::CallbackPlayAction);
  type.Method("CallbackPaging", &SlideObj::CallbackPaging);
}

bool SlideObj::IsSlide() const { return isSliding || (pageSetter && pageSetter->IsPaging()); }

void SlideObj::OnPointerDown(const PointerEvent& event) {
  DebugLog("----OnPointerDown g n = {}", Object().Name());
  grip.Take(event);
  startPos = event.position;
}

void SlideObj::OnPointerUp(const PointerEvent& event) {
  if (!grip.IsReleasedBy(event)) return;
  // Unless isCheckWorldPos is set, the release point must still hit this object.
  if (!isCheckWorldPos && !ObjPickController::ShotRaycast_Find(event.position, Object())) return;
  if (Object().Get<ActionObj>()) {
    // An object that also has an ActionObj is judged at the end of the frame, after work done
    // earlier in that frame for the same release.
    StartRoutine(JudgeAfterDrop(event.position));
  } else {
    Judge(event.position);
  }
}

Routine SlideObj::JudgeAfterDrop(Vec2 endPos) {
  co_await EndOfFrame();
  Judge(endPos);
}

void SlideObj::Judge(Vec2 endPos) {
  const auto distance = MeasureStroke(direction, startPos, endPos, needDistance);
  const auto* reaction = Object().Get<EventTargetAction>();
  DebugLog("--SetAction isSliding = {}", isSliding);
  // An empty distance means that the stroke does not count. A swipe during a running one is
  // dropped, not queued.
  if (!distance || isSliding || (reaction && reaction->IsNeedTargetCheck())) return;
  resultDistance = *distance;
  isSliding = true;

  if (auto* player = Object().Get<PlayAction>()) {
    // Set before Play, so that the callback is in place however soon the clip answers.
    player->SetCallback(&Object(), "CallbackPlayAction");
    player->Play();
  } else if (pageSetter && !pageSetter->IsPaging()) {
    TurnPage();
  } else {
    EndedAction(targetKey);
    PlayTouchSound();
  }
}

void SlideObj::TurnPage() {
  // Indexed by the value of Direction, so the order must follow that enum. The first three values
  // shift nothing; value 3 shifts by one page gap towards negative x and value 4 towards positive
  // x.
  constexpr std::array<Vec2, 7> kByDirection{{{0, 0}, {0, 0}, {0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
  const Vec2 shift = kByDirection.at(static_cast<size_t>(direction)) * pageSetter->GetPageGap();
  pageSetter->SetCallback(&Object(), "CallbackPaging");
  // Both pagingTarget and pageSetter are needed here, but Judge tests only pageSetter, so the two
  // must be set together.
  pageSetter->Paging(*pagingTarget, pagingTarget->Position() + shift, resultDistance);
}

void SlideObj::CallbackPlayAction(const std::string& key) {
  DebugLog("--CallbackPlayAction key = {}", key);
  // The clip's own key goes first, and targetKey follows in EndedAction.
  FireKeyIfSet(Object(), key);
  EndedAction(targetKey);
}

void SlideObj::CallbackPaging() {
  DebugLog("--CallbackPaging");
  EndedAction(targetKey);
}

void SlideObj::EndedAction(std::string_view key) {
  DebugLog("----EndedAction key = {}", key);
  FireKey(Object(), key);
  if (isSlidedEnd) TouchSleep(Object());
  if (isSlidedResult) Stage().SlideObjResult(Object().Name(), direction, resultDistance);
  // Cleared last, so a swipe judged as a consequence of the key or the result above is still
  // refused.
  isSliding = false;
}

}  // namespace oona
