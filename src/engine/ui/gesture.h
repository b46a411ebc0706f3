#pragma once

#include "engine/core/ref.h"
#include "engine/ui/pointer.h"

namespace oona {

/// One finger from press to release: finds the handlers that it belongs to and sends them its events.
class Gesture {
 public:
  /// `hit` is the topmost object under the finger, if any.
  Gesture(int finger, Vec2 position, SceneObject* hit);

  int Finger() const { return event.finger; }

  void Press();
  void MoveTo(Vec2 position);
  void Release();
  /// A release that never clicks.
  void Cancel();

 private:
  void BeginDrag();
  void EndPress();

  PointerEvent event;
  Ref<SceneObject> pressed;
  Ref<SceneObject> clicked;
  Ref<SceneObject> dragged;
  bool isDragging = false;
};

}  // namespace oona
