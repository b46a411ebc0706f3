#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

/// What buttons, toggles, sliders and input fields share: they can be locked, and then look dimmed.
/// A locked control still keeps presses from whatever lies behind it.
class Control : public Component, public PressHandler {
 public:
  static void Describe(Type<Control>& type);

  /// Its own flag, and that of every canvas group at or above it.
  bool IsInteractable() const;

  /// The factor by which the object and its descendants are drawn smaller just now. Their own scale is
  /// never touched, so clips and code are free to use that, and nothing shrinks away from the finger.
  virtual float LookScale() const { return 1; }

  bool interactable = true;
  /// Multiplies the colours of the object and its descendants while `interactable` is off.
  Color lockedTint{0.75F, 0.75F, 0.75F, 0.8F};

 private:
  void OnAttach() final { Object().ui.control = this; }
};

}  // namespace oona
