#pragma once

#include "blocks/wiring.h"

namespace oona {

class Animator;
class FlowStone;
class Image;

/// The cat that jumps straight up and comes down onto the next drifting stone, wherever it is by then.
/// It rides that stone, sinks with it or misses it.
class FlowStone_JumpCat final : public Component {
 public:
  static void Describe(Type<FlowStone_JumpCat>& type);

  /// Refused when there is no further stone.
  void Jump();

 private:
  void OnEnable() override { ResumeRoutine(coJump); }
  void OnStart() override;

  Routine Fly();
  Routine FallIntoWater();
  void DrawAbove(const SceneObject& layer) const;
  /// Whether the player can pick up what the cat stands on.
  void SetFootingHandled(bool isHandled) const;
  void StopStones() const;

  /// In the order of the jumps.
  std::vector<Ref<FlowStone>> stones;
  /// Half a stone's width from the first stone.
  Ref<SceneObject> stoneWChecker;
  Ref<SceneObject> jumpUpBase;
  Ref<SceneObject> catObj;
  /// Acts out going down with a stone.
  Ref<Animator> missCat;
  Ref<SceneObject> fallDownBase;
  Ref<SceneObject> jumpCat;
  Ref<SceneObject> waterCat;
  Ref<SceneObject> normalCat;
  Ref<Image> jumpButton;
  /// For each jump, what `changeDepthTarget` is drawn just above.
  Objects jumpedLayerDepths;
  Ref<SceneObject> changeDepthTarget;

  Vec2 upPos{0, 0};
  Vec2 fallPos{0, 0};
  /// A step.
  float speed = 10;
  int myIdx = -1;
  /// How far from a stone's middle the cat can still land.
  float stoneContactW = 0;
  RoutineHandle coJump;
  bool isSinkStone = false;
};

}  // namespace oona
