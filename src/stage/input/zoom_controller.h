#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "stage/input/pinch.h"

namespace oona {

/// Pans the stage's content with one finger and zooms it with two.
class ZoomController final : public Component, public DragHandler {
 public:
  void Init(SceneObject* target) { gameContent = target; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void KeepScreenCovered() const;

  Ref<SceneObject> gameContent;
  bool isPicked = false;
  Pinch pinch;
  Vec2 startObjPos{0, 0};
  Vec2 startObjScale{1, 1};
  /// The first of the fingers that are down, which the pan follows.
  int panFinger = 0;
  Vec2 startPos{0, 0};
};

}  // namespace oona
