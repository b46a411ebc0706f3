#pragma once

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace oona {

/// The stage's hit test.
struct ObjPickController {
  /// Every element that takes input under a screen point, topmost first.
  static std::vector<SceneObject*> ShotRaycast_All(Vec2 pos) { return HitTest(pos); }

  static bool ShotRaycast_Find(Vec2 pos, const SceneObject& findTarget) {
    return std::ranges::count(HitTest(pos), &findTarget) > 0;
  }
};

}  // namespace oona
