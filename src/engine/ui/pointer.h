#pragma once

#include <vector>

#include "engine/core/math.h"

// A component receives pointer events by inheriting, publicly, from the handlers below. Each kind of
// event goes to every live handler on the nearest object that has one, at or above the hit.
namespace oona {

class SceneObject;

/// What one finger has just done. Positions are on the logical screen.
struct PointerEvent {
  /// The mouse is finger 0.
  int finger = 0;
  Vec2 position{0, 0};
  /// In a drag, the movement since the last `OnDrag`, or since the press.
  Vec2 delta{0, 0};
  /// Where the finger came down.
  Vec2 pressPosition{0, 0};
  /// The gesture was broken off, as by a pause: the player has not chosen to let go here.
  bool isCancelled = false;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// The finger is lifted, wherever it is by then, or another object has taken it for a drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// The finger came down and was lifted on this object, and no other object dragged it meanwhile.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  /// How far a finger moves before it drags.
  static constexpr float kThreshold = 20;

  /// A finger has come down whose drag would be this object's.
  virtual void OnDragPossible(const PointerEvent& /*event*/) {}
  /// Followed at once by the first `OnDrag`.
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

/// Every object that takes input under a screen point, topmost first.
std::vector<SceneObject*> HitTest(Vec2 point);
/// The first of those, or none.
SceneObject* TopmostHit(Vec2 point);

}  // namespace oona
