#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

/// Keeps an object that is not zoomed itself over the same spot of zoomed content.
class HomeZoomLimitSetter final : public Component {
 public:
  static void Describe(Type<HomeZoomLimitSetter>& type);

 private:
  void OnUpdate() override;

  /// Its position at scale 1.
  Vec2 basePos{0, 0};
  Ref<SceneObject> content;
  float posScale = -1;
};

/// Resizes a target with a drag of two fingers. Like a camera's field of view, it shrinks as they part.
class HomeZoomAction final : public Component, public DragHandler {
 public:
  static void Describe(Type<HomeZoomAction>& type);

 private:
  void OnStart() override { awakeSize = zoomTarget->Scale(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Ref<SceneObject> zoomTarget;
  /// Factors of the scale that the target starts with.
  float minZoomRate = 1;
  float maxZoomRate = 1;

  bool isPicked = false;
  Vec2 awakeSize{-1, -1};
  Vec2 startSize{1, 1};
  std::optional<float> startDistance;
};

}  // namespace oona
