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
  void Init(bool isOn) { _isOn = isOn; }
  bool IsOn() const { return _isOn; }
  void ChangeValue(bool value);
  void PlayTransition(bool value) { Restart(transitionRoutine, BlendTo(value ? 1 : 0)); }

  void OnPointerClick(const PointerEvent& /*event*/) override { ChangeValue(!_isOn); }

  bool interactable = true;
  /// Passes the new state.
  Event onValueChanged;

 private:
  void OnStart() override;

  Routine BlendTo(float to);
  void Show(float value);

  Ref<Image> targetGraphic;
  Curve transitionCurve;
  float transitionDuration = 0.2F;
  bool _isOn = false;
  /// The blend: 0 is off, 1 is on.
  float _value = 0;
  RoutineHandle transitionRoutine;
};

}  // namespace oona
