#pragma once

#include <SDL.h>

#include "engine/device/graphics.h"

namespace oona {

/// How many texels larger than its bitmap a texture must be for `DrawInSoftware`.
inline constexpr int kSoftwareMargin = 2;

/// Hands triangles to SDL. Positions are in the output's pixels, from its top left.
struct SdlBrush {
  void Draw(std::span<const Vertex> vertices) const;
  /// The same for textured triangles and SDL's software renderer, steering clear of its faults.
  void DrawInSoftware(std::span<const Vertex> vertices) const;

  SDL_Renderer* renderer;
  SDL_Texture* texture;
  Vec2 textureSize;
};

}  // namespace oona
