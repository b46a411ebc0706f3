#pragma once

#include <optional>

#include "blocks/wiring.h"
#include "engine/ui/pointer.h"
#include "stage/input/pinch.h"

namespace oona {

/// Lets two fingers resize an object, and fires a key when it gets small or large enough.
class ZoomAction final : public Component, public DragHandler {
 public:
  static void Describe(Type<ZoomAction>& type);

  /// Each key fires once on entering its zone. A rate is a size relative to the one at the start.
  void CheckMinMax(float checkRate);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// Before the first enabling, so that it already checks the zone the target starts in.
  void OnCreate() override { awakeSize = Measure(); }
  void OnEnable() override;
  Vec2 Measure() const { return isUseScale ? zoomTarget->Scale() : zoomTarget->Size(); }

  Ref<SceneObject> zoomTarget;
  float minZoomRate = 0;
  float maxZoomRate = 0;
  float minTargetRate = 9999;
  std::string minTargetKey;
  float maxTargetRate = -9999;
  std::string maxTargetKey;
  bool isUseScale = false;
  Objects needOnObjs;
  Objects needOffObjs;

  bool isPicked = false;
  Pinch pinch;
  Vec2 awakeSize{-1, -1};
  Vec2 startSize{1, 1};
  bool isMinOn = false;
  bool isMaxOn = false;
};

}  // namespace oona
