/*
 * Runs a countdown in half-second steps and draws it as two complementary fills. RunDown is the
 * routine that lowers time, while OnEnable and ReverseTime set its starting value and launch it.
 * SandglassSetter only reads the timer, once per update.
 */
#include "stage/helpers/sandglass.h"

#include "app/sound/sound_manager.h"
#include "engine/core/text_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stage/game_scene_manager.h"

namespace oona {

void SandglassTimer::Describe(Type<SandglassTimer>& type) {
  type.Field("timeTxt", &SandglassTimer::timeTxt).Required();
  type.Field("startTime", &SandglassTimer::startTime).Required();
  type.Field("isCustomResult", &SandglassTimer::isCustomResult);
  type.Method("ReverseTime", &SandglassTimer::ReverseTime);
  type.Method("PauseTime", &SandglassTimer::PauseTime);
}

bool SandglassTimer::IsPause() const { return isPuase || Stage().IsGamePause(); }

void SandglassTimer::OnEnable() {
  // A countdown that has already been started goes on with the time it had left instead of being
  // filled again.
  if (coObjTimer) return ResumeRoutine(coObjTimer);
  time = startTime;
  Restart(coObjTimer, RunDown());
}

void SandglassTimer::ReverseTime() {
  // The exchange yields false on the first turn only. With a startTime of 60, a first turn at 45
  // gives 60; a later turn at 40 gives 20, the sand that had run through.
  time = std::exchange(isClickedTimer, true) ? startTime - time : startTime;
  Restart(coObjTimer, RunDown());
}

Routine SandglassTimer::RunDown() {
  timeTxt->text = FormatF0(time);
  // Even an empty glass takes one step: turned twice in a row, it must still run out.
  for (int steps = 0; steps == 0 || time > 0;) {
    co_await Seconds(gapTime);
    // A paused step takes no time off and is not counted; the loop just looks again half a second
    // later.
    if (IsPause()) continue;
    time = std::max(time - gapTime, 0.0F);
    // Every second step is a full second, so this ticks once a second, but not at zero.
    if (++steps % 2 == 0 && time > 0) PlaySfx(SoundCode::SFX_19);
    timeTxt->text = FormatF0(time);
  }
  if (isCustomResult) Stage().CustomResult(false);
}

void SandglassSetter::Describe(Type<SandglassSetter>& type) {
  type.Field("timer", &SandglassSetter::timer).Required();
  type.Field("sandUp", &SandglassSetter::sandUp).Required();
  type.Field("sandDown", &SandglassSetter::sandDown).Required();
  type.Field("isReverse", &SandglassSetter::isReverse);
}

void SandglassSetter::OnUpdate() {
  // With 15 of 60 left this is 0.25: sandUp shows a quarter and sandDown three quarters, or the
  // other way round with isReverse. A maximum of 0 counts as empty and avoids the division.
  const float left = timer->GetMaxTime() > 0 ? timer->GetTime() / timer->GetMaxTime() : 0;
  sandUp->fillAmount = isReverse ? 1 - left : left;
  sandDown->fillAmount = 1 - sandUp->fillAmount;
}

}  // namespace oona
