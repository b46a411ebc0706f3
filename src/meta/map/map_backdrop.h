#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace oona {

class Image;

/// A tile of the map's ground, which holds its picture only while it is near the screen.
class MapBgSpriteSetter final : public Component {
 public:
  static void Describe(Type<MapBgSpriteSetter>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Sprite mySprite;
  Ref<Image> myImage;
};

/// Three layers of cloud that drift to the left. Their holder keeps level with `targetPos`, but never
/// rises above `limitPos`.
class FlowCloudsSetter final : public Component {
 public:
  static void Describe(Type<FlowCloudsSetter>& type);

 private:
  void OnEnable() override { Restart(coFlow, Flow()); }

  Routine Flow();
  void Drift(SceneObject& layer, float rate, float wrap) const;

  /// Units a step, times each layer's rate.
  float speed = 0;
  Ref<SceneObject> targetPos, limitPos;
  Ref<SceneObject> backCloud, midCloud, frontCloud;
  float backSpeedRate = 0, midSpeedRate = 0, frontSpeedRate = 0;
  /// The distance at which each layer's picture repeats.
  float backRefeat = 0, midRefeat = 0, frontRefeat = 0;

  RoutineHandle coFlow;
};

}  // namespace oona
