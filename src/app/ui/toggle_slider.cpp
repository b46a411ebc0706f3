#include "app/ui/toggle_slider.h"

#include "engine/core/game_time.h"
#include "engine/ui/image.h"

namespace oona {

void ToggleSlider::Describe(Type<ToggleSlider>& type) {
  type.Field("targetGraphic", &ToggleSlider::targetGraphic).Required();
  type.Field("interactable", &ToggleSlider::interactable);
  type.Field("transitionCurve", &ToggleSlider::transitionCurve);
  type.Field("transitionDuration", &ToggleSlider::transitionDuration);
  type.Field("isOn", &ToggleSlider::isOn);
  type.Field("onValueChanged", &ToggleSlider::onValueChanged);
  type.Method("ChangeValue", &ToggleSlider::ChangeValue);
}

void ToggleSlider::OnStart() { targetGraphic->color.a = isOn ? 1 : 0; }

void ToggleSlider::ChangeValue(bool value) {
  if (!interactable || value == isOn) return;
  isOn = value;
  Restart(transitionRoutine, PlayTransition(value ? 1 : 0));
  onValueChanged.Raise(value);
}

Routine ToggleSlider::PlayTransition(float to) {
  const float from = targetGraphic->color.a;
  for (float t = 0; t < 1;) {
    t = MoveTowards(t, 1, Time::kDelta / transitionDuration);
    targetGraphic->color.a = Lerp(from, to, transitionCurve(t));
    co_await NextFrame();
  }
}

}  // namespace oona
