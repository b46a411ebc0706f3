/*
 * Flips a state on each click while interactable, shows the matching mark and tells listeners
 * before Button handles the click.
 */
#include "engine/ui/toggle.h"

namespace oona {

void Toggle::Describe(Type<Toggle>& type) {
  type.Extends<Button>();
  type.Field("isOn", &Toggle::isOn);
  type.Field("onMark", &Toggle::onMark);
  type.Field("offMark", &Toggle::offMark);
  type.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
  // The state changes before the event is raised, so listeners already read the new one.
  if (std::exchange(isOn, on) == on) return;
  Show();
  onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) SetOn(!isOn);
  Button::OnPointerClick(event);
}

void Toggle::Show() const {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

}  // namespace oona
