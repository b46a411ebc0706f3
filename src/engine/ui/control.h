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

  bool interactable = true;
  /// Multiplies the colours of the object and its descendants while `interactable` is off.
  Color lockedTint{0.72F, 0.72F, 0.72F, 0.7F};
};

}  // namespace oona
