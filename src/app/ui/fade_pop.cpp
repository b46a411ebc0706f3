/*
 * Fades the screen by way of the popup's show and hide animations. `FadeOut` opens the popup from
 * transparent and reports once the show animation's time is over; `FadeIn` starts opaque and plays
 * only the hide animation.
 */
#include "app/ui/fade_pop.h"

#include "data/global.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace oona {

void FadePop::Describe(Type<FadePop>& type) {
  type.Extends<UI_PopupBehaviour>();
  type.Field("startDelay", &FadePop::startDelay);
  type.Field("isAutoFadeIn", &FadePop::isAutoFadeIn);
}

void FadePop::OnStart() {
  if (isAutoFadeIn) FadeIn();
}

void FadePop::FadeOut(SceneObject* target, std::string stringMethod) {
  callback = {target, std::move(stringMethod)};
  Object().Require<CanvasGroup>().alpha = 0;
  Object().Require<Image>().raycastTarget = true;
  OpenPopup();
  StartRoutine(ReportWhenCovered());
}

void FadePop::FadeIn() {
  Object().Require<CanvasGroup>().alpha = 1;
  Object().Require<Image>().raycastTarget = false;
  StartRoutine(ClearLater());
}

// `FadeIn` never calls `OpenPopup`, so the base version could find the popup not open and return
// early. `Hide` plays the animation regardless.
void FadePop::ClosePopup() {
  DebugLog("-----ClosePopup Re");
  Hide();
}

Routine FadePop::ReportWhenCovered() {
  // With a delay of 0.2 and a duration of 0.5, the report goes out after 0.7 seconds.
  co_await Seconds(animation_ShowPopup.delay + animation_ShowPopup.duration);
  callback.Send({});
}

Routine FadePop::ClearLater() {
  // Without a delay it still waits for the end of the frame, so the covered state set by `FadeIn`
  // comes first.
  const Wait pause = startDelay > 0 ? Seconds(startDelay) : EndOfFrame();
  co_await pause;
  ClosePopup();
}

}  // namespace oona
