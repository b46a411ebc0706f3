#pragma once

#include "engine/scene/message.h"
#include "engine/ui/pointer.h"

namespace oona {

/// Lets content bind calls to pointer events. It takes every kind, so a finger that holds it is never
/// carried off by a list or a pan behind it.
class EventTrigger final : public Component, public PressHandler, public ClickHandler, public DragHandler {
 public:
  static void Describe(Type<EventTrigger>& type);

  void OnPointerDown(const PointerEvent& /*event*/) override { onPointerDown.Raise(); }
  void OnPointerUp(const PointerEvent& /*event*/) override { onPointerUp.Raise(); }
  void OnPointerClick(const PointerEvent& /*event*/) override { onClick.Raise(); }
  void OnBeginDrag(const PointerEvent& /*event*/) override { onBeginDrag.Raise(); }
  void OnEndDrag(const PointerEvent& /*event*/) override { onEndDrag.Raise(); }

  Event onPointerDown;
  Event onPointerUp;
  Event onClick;
  Event onBeginDrag;
  Event onEndDrag;
};

}  // namespace oona
