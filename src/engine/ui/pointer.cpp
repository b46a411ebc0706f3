/*
 * Finds what lies under a point by walking the object tree from the world's top object, last child
 * first and children before their parent, so that hits come out topmost first. A child that is
 * inactive, doomed or in an enabled group that lets raycasts through is skipped together with its
 * whole subtree.
 */
#include "engine/ui/pointer.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace oona {
namespace {

bool IsReachable(const SceneObject& object) {
  const CanvasGroup* group = object.ui.group;
  return object.IsActive() && !object.IsDoomed() && (!group || !group->IsEnabled() || group->blocksRaycasts);
}

bool IsHit(const SceneObject& object, Vec2 point) {
  const Graphic* graphic = object.ui.graphic;
  return graphic && graphic->IsEnabled() && graphic->raycastTarget && object.Contains(point) && graphic->IsHitAt(point);
}

/// Walks against the drawing order.
void CollectHits(const SceneObject& parent, Vec2 point, std::vector<SceneObject*>& hits) {
  // Cuts off the children only: the caller still tests the masking object itself.
  if (parent.ui.mask && parent.ui.mask->IsEnabled() && !parent.Contains(point)) return;
  for (auto child = parent.Children().rbegin(); child != parent.Children().rend(); ++child) {
    if (!IsReachable(**child)) continue;
    CollectHits(**child, point, hits);
    if (IsHit(**child, point)) hits.push_back(*child);
  }
}

}  // namespace

std::vector<SceneObject*> HitTest(Vec2 point) {
  std::vector<SceneObject*> hits;
  CollectHits(World::Get().Top(), point, hits);
  return hits;
}

SceneObject* TopmostHit(Vec2 point) {
  const std::vector<SceneObject*> hits = HitTest(point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace oona
