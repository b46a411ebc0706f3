#include "engine/ui/button.h"

namespace oona {
namespace {

/// The share of the remaining way that the look goes in a step.
constexpr float kLookEasing = 0.45F;

}  // namespace

void Button::Describe(Type<Button>& type) {
  type.Extends<Control>();
  type.Field("onClick", &Button::onClick);
  type.Field("pressedScale", &Button::pressedScale);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) { ++fingersOn; }

void Button::OnPointerUp(const PointerEvent& /*event*/) { fingersOn = std::max(0, fingersOn - 1); }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnDisable() {
  fingersOn = 0;
  lookScale = 1;
}

void Button::OnLateUpdate() {
  const float wanted = fingersOn > 0 && IsInteractable() ? pressedScale : 1;
  lookScale = std::abs(wanted - lookScale) < 0.002F ? wanted : Lerp(lookScale, wanted, kLookEasing);
}

}  // namespace oona
