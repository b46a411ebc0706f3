#pragma once

#include "blocks/wiring.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace oona {

// How the mini-games' loose pieces get about.

/// Brings a pressed piece to the front, with a sound. Returns where it stays from the pointer while it is carried.
inline Vec2 PickUp(SceneObject& piece, Vec2 pointer) {
  piece.SetAsLastSibling();
  PlayTouchSound();
  return piece.Position() - pointer;
}

inline Vec2 RandomPointBetween(Vec2 topLeft, Vec2 bottomRight) {
  return {Random::Range(topLeft.x, bottomRight.x), Random::Range(bottomRight.y, topLeft.y)};
}

}  // namespace oona
