/*
 * Runs a countdown in steps and places its object between its starting pose and a target pose by
 * the share of time that has gone. OnStart picks the clock, either the component's own limitTime
 * or the stage's, and starts RunOut only if time is left. RunOut then loops until the time is used
 * up, and ends with the optional stage result and reaction. Pausing is polled through IsPause at
 * each step.
 */
#include "blocks/movers/object_limit_time_mover.h"

#include "blocks/reactions/event_target_action.h"
#include "stage/game_scene_manager.h"

namespace oona {

void ObjectLimitTimeMover::Describe(Type<ObjectLimitTimeMover>& type) {
  type.Field("isSyncTime", &ObjectLimitTimeMover::isSyncTime);
  type.Field("limitTime", &ObjectLimitTimeMover::limitTime);
  type.Field("targetScale", &ObjectLimitTimeMover::targetScale);
  type.Field("targetPos", &ObjectLimitTimeMover::targetPos);
  type.Field("refreshGap", &ObjectLimitTimeMover::refreshGap);
  type.Field("isTimerResult", &ObjectLimitTimeMover::isTimerResult);
  type.Field("targetKey", &ObjectLimitTimeMover::targetKey);
  type.Method("PauseTime", &ObjectLimitTimeMover::PauseTime);
}

void ObjectLimitTimeMover::PauseTime(const std::string& msg) {
  DebugLog("-PauseTime msg = {}", msg);
  isPause = true;
  Stage().SetGameFinished(true);
}

bool ObjectLimitTimeMover::IsPause() const { return isPause || Stage().IsGamePause(); }

void ObjectLimitTimeMover::OnStart() {
  // With a gap of 0 the component's own clock would never go down, and RunOut would never end.
  if (refreshGap == 0) refreshGap = 0.1F;
  const float time = isSyncTime ? Stage().GetLimitTime() : limitTime;
  if (time > 0) StartRoutine(RunOut(isSyncTime ? Stage().GetMaxLimitTime() : limitTime, time));
}

// The first argument is the full length and the second what is left, so a synced mover that starts
// late begins part of the way along: with 4 of 10 seconds left, progress is 0.6.
Routine ObjectLimitTimeMover::RunOut(float startTime, float time) {
  const Vec2 startPos = Object().AnchoredPosition();
  const Vec2 startScale = Object().Scale();
  while (time > 0) {
    const float progress = (startTime - time) / startTime;
    Object().SetScale(Lerp(startScale, Vec2(targetScale), progress));
    Object().SetAnchoredPosition(Lerp(startPos, targetPos, progress));
    co_await Seconds(refreshGap);
    // A paused step leaves the time as it was, so the next pass sets the same pose again.
    if (IsPause()) continue;
    const float stageTime = Stage().GetLimitTime();
    if (isSyncTime) {
      // Eases towards the stage's clock by the share refreshGap: from 10 towards 9 with a gap of
      // 0.1 gives 9.9. Easing alone would only approach zero, so a stage at zero ends the loop
      // outright.
      time = stageTime > 0 ? Lerp(time, stageTime, refreshGap) : 0;
    } else {
      time -= refreshGap;
    }
  }
  if (isTimerResult) Stage().ObjectTimerResult("");
  DebugLog("------targetKey = {}", targetKey);
  if (auto* reaction = Object().Get<EventTargetAction>(); reaction && !targetKey.empty())
    reaction->SetAction(targetKey);
}

}  // namespace oona
