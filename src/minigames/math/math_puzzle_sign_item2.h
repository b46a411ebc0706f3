#pragma once

#include "blocks/wiring.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

/// A plus that a tap turns by 45 degrees into a times, and back.
class MathPuzzleSignItem2 final : public Component, public PressHandler {
 public:
  static void Describe(Type<MathPuzzleSignItem2>& type);

  /// The reading changes with the tap, before the turn is seen.
  bool IsMultiple() const { return isMultiple; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  static constexpr float plusAngle = 0;
  static constexpr float multipleAngle = 45;

  Routine RotateStart(float angle);

  /// A pointer that travels this far does not tap; 0 allows any travel.
  float clickDistance = 0;
  Grip grip;
  Vec2 clickedPos{0, 0};
  bool isMultiple = false;
  RoutineHandle coRotate;
};

}  // namespace oona
