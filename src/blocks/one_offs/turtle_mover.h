#pragma once

#include "blocks/wiring.h"
#include "engine/animation/animator.h"
#include "engine/ui/pointer.h"

namespace oona {

/// Walks an object sideways for as long as this one is held. Hasty taps get it next to nowhere.
class TurtleMover final : public Component, public PressHandler {
 public:
  static void Describe(Type<TurtleMover>& type);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override { StartRoutine(Walk()); }
  Routine Walk();
  Routine Brake();

  Ref<SceneObject> target;
  Ref<Animator> turtleAni;
  /// The length of a step, of which it takes ten a second.
  float speed = 0;

  RoutineHandle coTouchDelay;
  bool isClicked = false;
  /// It was let go only a moment ago.
  bool isMoveBraked = false;
};

}  // namespace oona
