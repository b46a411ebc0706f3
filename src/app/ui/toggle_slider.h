#pragma once

#include "engine/core/curve.h"
#include "engine/scene/message.h"
#include "engine/ui/pointer.h"

namespace oona {

class Image;

/// A switch that blends between two looks: `targetGraphic`, its ON look, fades in over the OFF look.
class ToggleSlider final : public Component, public ClickHandler {
 public:
  static void Describe(Type<ToggleSlider>& type);

  /// Sets the state silently, before the component has started.
  void Init(bool on) { isOn = on; }
  bool IsOn() const { return isOn; }
  void ChangeValue(bool value);

  void OnPointerClick(const PointerEvent& /*event*/) override { ChangeValue(!isOn); }

  bool interactable = true;
  /// Passes the new state.
  Event onValueChanged;

 private:
  void OnStart() override;

  Routine PlayTransition(float to);

  Ref<Image> targetGraphic;
  Curve transitionCurve;
  float transitionDuration = 0.2F;
  bool isOn = false;
  RoutineHandle transitionRoutine;
};

}  // namespace oona
