/*
 * Gives the current logical size, and the one that fits a window's shape.
 */
#include "engine/scene/screen.h"

#include "engine/scene/world.h"

namespace oona::Screen {

Vec2 Size() { return World::Get().Top().Size(); }

Vec2 SizeFor(Vec2 window) {
  // A 1000 x 2000 window has aspect 0.5 and gets 1440 x 2880. The inner max avoids dividing by a
  // zero height.
  const float aspect = std::clamp(window.x / std::max(window.y, 1.0F), 9.0F / 21, 3.0F / 4);
  return {std::max(kReference.x, std::round(kReference.y * aspect)),
          std::max(kReference.y, std::round(kReference.x / aspect))};
}

}  // namespace oona::Screen
