/*
 * Turns the progress of a timed animation into alpha, rotation, scale and position.
 * `AnimationBase` calls `Pose` once a frame with a progress that ends on 1, and each curve maps
 * that to a blend between the configured values. Showing and hiding share one `Pose` and differ in
 * their field values; hiding can also switch the object off afterwards.
 */
#include "app/ui/popup_animations.h"

#include "app/ui/popup.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace oona {

void ScaleTween::Describe(Type<ScaleTween>& type) {
  type.Field("scaleFrom", &ScaleTween::scaleFrom);
  type.Field("scaleTo", &ScaleTween::scaleTo);
  type.Field("scaleXCurve", &ScaleTween::scaleXCurve);
  type.Field("scaleYCurve", &ScaleTween::scaleYCurve);
}

Vec2 ScaleTween::ScaleAt(float progress) const {
  // Each axis has its own curve, and nothing is clamped. From 0.5 to 1, a curve value of 0.5 gives
  // 0.75, and 1.2 overshoots to 1.1.
  return scaleFrom + (scaleTo - scaleFrom) * Vec2(scaleXCurve(progress), scaleYCurve(progress));
}

void UIAnimation_ShowPopup::Describe(Type<UIAnimation_ShowPopup>& type) {
  using Self = UIAnimation_ShowPopup;
  type.Extends<PopupAnimation>();
  type.Extends<ScaleTween>();
  type.Field("blackoutAlphaFrom", &Self::blackoutAlphaFrom);
  type.Field("blackoutAlphaTo", &Self::blackoutAlphaTo);
  type.Field("blackoutAlphaCurve", &Self::blackoutAlphaCurve);
  type.Field("alphaFrom", &Self::alphaFrom);
  type.Field("alphaTo", &Self::alphaTo);
  type.Field("alphaCurve", &Self::alphaCurve);
  type.Field("rotationFrom", &Self::rotationFrom);
  type.Field("rotationTo", &Self::rotationTo);
  type.Field("rotationCurve", &Self::rotationCurve);
}

// The popup's groups are looked up through `targetObject` on each call, so the component must have
// set it before the first pose.
void UIAnimation_ShowPopup::Pose(float progress) {
  const UI_PopupBehaviour& popup = *targetObject;
  // Under a parent the screen is dark already.
  popup.popupGroup->alpha =
      popup.parentPopup ? blackoutAlphaTo : Lerp(blackoutAlphaFrom, blackoutAlphaTo, blackoutAlphaCurve(progress));

  CanvasGroup& panel = *popup.popupPanel;
  panel.alpha = Lerp(alphaFrom, alphaTo, alphaCurve(progress));
  // Unlike the alpha above, the rotation may pass its end value: from 0 to 10, a curve value of
  // 1.2 gives 12.
  panel.Object().SetRotation(LerpUnclamped(rotationFrom, rotationTo, rotationCurve(progress)));
  panel.Object().SetScale(ScaleAt(progress));
}

void UIAnimation_HidePopup::Describe(Type<UIAnimation_HidePopup>& type) {
  // The hide animation takes over the fields of the show animation, and its inherited `Pose` reads
  // this object's own values for them.
  type.Extends<UIAnimation_ShowPopup>();
  type.Field("deactiveAfterAnim", &UIAnimation_HidePopup::deactiveAfterAnim);
}

Routine UIAnimation_HidePopup::PlayRoutine() {
  // The shared routine waits a frame after its last pose, so the end state is in place for that
  // frame before the object goes inactive.
  co_await UIAnimation_ShowPopup::PlayRoutine();
  // Switching the object off also triggers `OnDisable`, on which a closing `NoticePop` relies to
  // destroy itself early. `Play` activates the object again when a popup is reopened.
  if (deactiveAfterAnim) targetObject->Object().SetActive(false);
}

void UIAnimation_Countdown::Describe(Type<UIAnimation_Countdown>& type) {
  type.Extends<PopupAnimation>();
  type.Extends<ScaleTween>();
  type.Field("countdownText", &UIAnimation_Countdown::countdownText).Required();
}

// Only the scale is animated; the text's content is left to whoever plays the countdown.
void UIAnimation_Countdown::Pose(float progress) { countdownText->Object().SetScale(ScaleAt(progress)); }

void UIAnimation_DecreaseEffect::Describe(Type<UIAnimation_DecreaseEffect>& type) {
  using Self = UIAnimation_DecreaseEffect;
  type.Extends<PopupAnimation>();
  type.Field("target", &Self::target).Required();
  type.Field("alphaFrom", &Self::alphaFrom);
  type.Field("alphaTo", &Self::alphaTo);
  type.Field("positionOffset", &Self::positionOffset);
  type.Field("rotationOffset", &Self::rotationOffset);
  type.Field("scaleOffset", &Self::scaleOffset);
  type.Field("alphaCurve", &Self::alphaCurve);
  type.Field("positionXCurve", &Self::positionXCurve);
  type.Field("positionYCurve", &Self::positionYCurve);
  type.Field("rotationCurve", &Self::rotationCurve);
  type.Field("scaleXCurve", &Self::scaleXCurve);
  type.Field("scaleYCurve", &Self::scaleYCurve);
}

void UIAnimation_DecreaseEffect::Pose(float progress) {
  SceneObject& object = target->Object();
  // The starting pose is taken once, at the first frame of the first play, and kept for later
  // plays. Reading it each time would add the offsets up: from x 100 with an offset of 40, a
  // second play would end at 180 instead of 140.
  if (!std::exchange(isInited, true)) {
    startPosition = object.LocalPosition();
    startRotation = object.Rotation();
    startScale = object.Scale();
  }
  target->alpha = LerpUnclamped(alphaFrom, alphaTo, alphaCurve(progress));
  // Offsets are relative to that starting pose, so a curve value of 0 puts the object back at its
  // start and 1 applies the full offset.
  object.SetLocalPosition(startPosition + positionOffset * Vec2(positionXCurve(progress), positionYCurve(progress)));
  object.SetRotation(startRotation + rotationOffset * rotationCurve(progress));
  // The scale offset is added, not multiplied: a start of 1 with an offset of -0.25 ends at 0.75
  // when the curve reaches 1.
  object.SetScale(startScale + scaleOffset * Vec2(scaleXCurve(progress), scaleYCurve(progress)));
}

}  // namespace oona
