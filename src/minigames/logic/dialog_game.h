#pragma once

#include "blocks/wiring.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

class Animator;

/// The dial of a safe, on its touch area. It opens when it is turned down (clockwise) to one hidden
/// stop and then up to another; each stop clicks unlike the other notches.
class DialogGame final : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Type<DialogGame>& type);

  /// The direction from `start` to `end` in degrees.
  static float GetAngle(Vec2 start, Vec2 end);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Validate(const Validator& check) const override;
  void OnEnable() override;
  void OnStart() override;

  Routine RotateDialog();
  /// Sounds the move from the last notch to `index`. True when it opens the safe.
  bool TurnTo(int index);
  void EndHandleAni() { clearOnObj->SetActive(true); }

  Ref<SceneObject> dialog;
  Ref<SceneObject> dialogImg;
  Ref<SceneObject> clearOnObj;
  Ref<Animator> handleAni;
  /// Shows while the first stop holds: the click, for a player who has the sound off.
  Ref<SceneObject> stopLamp;
  int indexGap = 30;

  int clearAngleIdx1 = 0;
  int clearAngleIdx2 = 0;
  /// The first stop has been reached.
  bool isNext = false;
  Grip grip;
  /// The pointer's and the dial's angles at the press.
  float startAngle = 0;
  float imgAngle = 0;
  float targetAngle = 0;
  int memoAngleIdx = -1;
  RoutineHandle coRotate;
};

}  // namespace oona
