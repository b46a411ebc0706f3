/*
 * Counts down from startTime in steps of gapTime and moves along a row of items as their times
 * come up. OnEnable starts, resumes or restarts the CountDown routine, which calls MoveOn when the
 * current item is due. MoveOn hands over from one item to the next through SetActive, where an
 * item may lock itself. The index outlives a restart, so the row is never rewound.
 */
#include "blocks/movers/object_timer.h"

#include "app/ui/ui_setters.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {

void ObjectTimerItem::Describe(Type<ObjectTimerItem>& type) {
  type.Field("isEndedSleep", &ObjectTimerItem::isEndedSleep);
  type.Field("time", &ObjectTimerItem::time);
  type.Field("keyID", &ObjectTimerItem::keyID);
}

void ObjectTimerItem::SetActive(bool isBool) {
  // A locked item ignores every later call. One that locks on being switched on therefore stays
  // visible when the row moves past it.
  if (isEnded) return;
  Object().SetActive(isBool);
  if (isBool) {
    FireKey(Object(), keyID);
    if (auto* paster = Object().Get<SpritePaster>()) paster->PasteSprite();
  }
  isEnded = isEndedSleep;
}

void ObjectTimer::Describe(Type<ObjectTimer>& type) {
  type.Field("startTime", &ObjectTimer::startTime);
  type.Field("gapTime", &ObjectTimer::gapTime);
  type.Field("timeLines", &ObjectTimer::timeLines);
  type.Field("isTimerResult", &ObjectTimer::isTimerResult);
  type.Field("isAwakeRefresh", &ObjectTimer::isAwakeRefresh);
}

void ObjectTimer::Validate(const Validator& check) const { check.That(!timeLines.empty(), "a timer needs timeLines"); }

void ObjectTimer::OnEnable() {
  if (coObjTimer && !isAwakeRefresh) return ResumeRoutine(coObjTimer);
  if (!coObjTimer) {
    if (gapTime <= 0) gapTime = 0.1F;
    // The row must be walked from the longest time to the shortest. Times of 1, 2 and 3 start at
    // index 2 and go down; 3, 2 and 1 start at index 0.
    isDesc = timeLines.back()->Time() > timeLines.front()->Time();
    curruntIdx = isDesc ? static_cast<int>(timeLines.size()) - 1 : 0;
  }
  Restart(coObjTimer, CountDown());
}

Routine ObjectTimer::CountDown() {
  // Sums of tenths drift, which would put a whole second one step late.
  constexpr float kSlack = 1e-3F;
  float time = startTime;
  while (time > kSlack) {
    co_await Seconds(gapTime);
    time -= gapTime;
    DebugLog("----time = {}, idx = {}", time, curruntIdx);
    // At most one item is passed in a step, so items with equal times follow each other one gap
    // apart.
    if (time <= timeLines[curruntIdx]->Time() + kSlack) MoveOn();
    if (time <= kSlack && isTimerResult) Stage().ObjectTimerResult("");
  }
}

void ObjectTimer::MoveOn() {
  // A single item has no successor, so it is itself shown when its time comes. In a longer row the
  // starting item is only ever switched off here.
  if (timeLines.size() == 1) return timeLines.front()->SetActive(true);
  const int next = curruntIdx + (isDesc ? -1 : 1);
  // At the end of the row the last item stays as it is.
  if (next < 0 || next >= std::ssize(timeLines)) return;
  // The exchange stores the new index and yields the old one, whose item is switched off first.
  timeLines[std::exchange(curruntIdx, next)]->SetActive(false);
  timeLines[next]->SetActive(true);
}

}  // namespace oona
