/*
 * Keeps a switch's state and blends its ON look in or out. ChangeValue stores the state, starts
 * the blend and raises the event at once, without waiting for the blend to end.
 */
#include "app/ui/toggle_slider.h"

#include "engine/core/game_time.h"
#include "engine/ui/image.h"

namespace oona {

void ToggleSlider::Describe(Type<ToggleSlider>& type) {
  type.Field("targetGraphic", &ToggleSlider::targetGraphic).Required();
  type.Field("interactable", &ToggleSlider::interactable);
  type.Field("transitionCurve", &ToggleSlider::transitionCurve);
  type.Field("transitionDuration", &ToggleSlider::transitionDuration);
  type.Field("_isOn", &ToggleSlider::_isOn);
  type.Field("onValueChanged", &ToggleSlider::onValueChanged);
  type.Method("ChangeValue", &ToggleSlider::ChangeValue);
}

void ToggleSlider::OnStart() { Show(_isOn ? 1 : 0); }

void ToggleSlider::Show(float value) { targetGraphic->color.a = _value = value; }

void ToggleSlider::ChangeValue(bool value) {
  if (!interactable || value == _isOn) return;
  _isOn = value;
  PlayTransition(value);
  onValueChanged.Raise(value);
}

Routine ToggleSlider::BlendTo(float to) {
  // Starting from the blend now shown avoids a jump when a transition is reversed midway.
  const float from = _value;
  for (float t = 0; t < 1;) {
    t = MoveTowards(t, 1, Time::kDelta / transitionDuration);
    // The last step uses transitionCurve(1), so the curve must end at 1 for the look to settle
    // fully.
    Show(Lerp(from, to, transitionCurve(t)));
    co_await NextFrame();
  }
}

}  // namespace oona
