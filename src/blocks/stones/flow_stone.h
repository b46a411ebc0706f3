#pragma once

#include "blocks/wiring.h"

namespace oona {

class Animator;

/// A stone that drifts to and fro between two markers. The player may pick it up; let go, it goes
/// back to where it was taken from.
class FlowStone final : public Component {
 public:
  static void Describe(Type<FlowStone>& type);

  /// It stays where it is, and can no longer be held.
  void StopFlow();
  void SetSinkStone();

 private:
  void OnEnable() override;
  void OnStart() override { pickedPos = Object().AnchoredPosition(); }

  Routine Flow();
  bool IsHeld() const;
  void Drift();

  Ref<SceneObject> leftPos;
  Ref<SceneObject> rightPos;
  Ref<SceneObject> actionObjTarget;
  /// Only its sign counts: positive sets off to the right.
  float defualtMove = 0;
  /// A step.
  float speed = 0;
  Ref<Animator> sinkAni;

  float move = 0;
  bool isStopFlow = false;
  RoutineHandle coMove;
  /// A hold is in progress.
  bool isMemo = false;
  /// Anchored, so that it is still on the drift line after a resize.
  Vec2 pickedPos{0, 0};
};

/// A fish that, on request, turns up somewhere beside its stone, towards the middle of the river.
class FlowStonePartnerFish final : public Component {
 public:
  static void Describe(Type<FlowStonePartnerFish>& type);

 private:
  void ResetPosition();

  Ref<SceneObject> targetStone;
};

/// Reports success, on request, once all of a set of objects are switched on.
class FlowStoneEndChecker final : public Component {
 public:
  static void Describe(Type<FlowStoneEndChecker>& type);

 private:
  void Check();

  Objects checkObjects;
  /// Takes the place of the checker's own object.
  Ref<SceneObject> onTarget;
};

}  // namespace oona
