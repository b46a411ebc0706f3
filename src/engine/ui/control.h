#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

/// What buttons, toggles, sliders and input fields share: they can be locked, and then look dimmed.
/// Locked or not, a control keeps its presses and clicks from the objects above it in the tree.
class Control : public Component, public PressHandler, public ClickHandler {
 public:
  static void Describe(Type<Control>& type);

  /// Its own flag, and that of every canvas group at or above it.
  bool IsInteractable() const;

  /// The factor by which the object and its descendants are drawn smaller just now. Their own scale is
  /// never touched, so clips and code are free to use that, and nothing shrinks away from the finger.
  virtual float LookScale() const { return 1; }

  void OnPointerClick(const PointerEvent& /*event*/) override {}

  bool interactable = true;
  /// Multiplies the colours of the object and its descendants while `interactable` is off.
  Color lockedTint{0.75F, 0.75F, 0.75F, 0.8F};

 private:
  void OnAttach() final { Object().ui.control = this; }
};

}  // namespace oona
