// The geometry of a scene object. Sizes and world transforms are worked out on demand and cached.

#include "engine/scene/scene_object.h"

namespace oona {

void SceneObject::SetPlacement(const Placement& newPlacement) {
  if (placement == newPlacement) return;
  placement = newPlacement;
  InvalidateRect();
}

// Everything below a stale object is stale too, so the walk can end there.
void SceneObject::InvalidateRect() {
  if (std::exchange(isRectStale, true)) return;
  for (SceneObject* child : children) child->InvalidateRect();
}

// Asking the parent for its size and transform refreshes the parent first. A fresh object
// therefore never has a stale ancestor, which InvalidateRect relies on when it stops early.
void SceneObject::RefreshRect() const {
  if (!isRectStale) return;
  const Vec2 parentSize = parent ? parent->Size() : Vec2(0, 0);
  // With anchors at 0.25 and 0.75 in a parent 400 wide, a delta of 20 gives 0.5 * 400 + 20 = 220.
  size = (placement.anchorMax - placement.anchorMin) * parentSize + placement.sizeDelta;
  const Affine toParent = Affine::From(LocalPosition(), placement.rotation, placement.scale);
  toWorld = parent ? parent->ToWorld() * toParent : toParent;
  isRectStale = false;
}

// Measured from the parent's pivot. Both anchors at 1, in a parent 400 wide with its pivot at 0.5,
// give (1 - 0.5) * 400 = 200.
Vec2 SceneObject::AnchorPoint() const {
  if (!parent) return {0, 0};
  const Vec2 anchor = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
  return (anchor - parent->Pivot()) * parent->Size();
}

Vec2 SceneObject::LocalPosition() const { return AnchorPoint() + placement.anchoredPosition; }

void SceneObject::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void SceneObject::SetPosition(Vec2 position) {
  if (!parent) return SetLocalPosition(position);
  // Under a parent scaled to zero no local position can be worked out, so the object keeps the one
  // it has.
  if (parent->ToWorld().IsInvertible()) SetLocalPosition(parent->ToWorld().Unapply(position));
}

Vec2 SceneObject::Size() const {
  RefreshRect();
  return size;
}

// Reverses the sum in RefreshRect: 220 over a span of 200 stores a delta of 20. With the anchors
// apart, the size still follows later changes of the parent.
void SceneObject::SetSize(Vec2 newSize) {
  const Vec2 span = parent ? (placement.anchorMax - placement.anchorMin) * parent->Size() : Vec2(0, 0);
  Change(&Placement::sizeDelta, newSize - span);
}

const Affine& SceneObject::ToWorld() const {
  RefreshRect();
  return toWorld;
}

Vec2 SceneObject::WorldScale() const { return {glm::length(ToWorld().xAxis), glm::length(ToWorld().yAxis)}; }

Rect SceneObject::LocalRect() const { return {-Pivot() * Size(), (Vec2(1, 1) - Pivot()) * Size()}; }

bool SceneObject::Contains(Vec2 point) const {
  return ToWorld().IsInvertible() && LocalRect().Contains(ToWorld().Unapply(point));
}

}  // namespace oona
