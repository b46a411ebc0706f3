#pragma once

#include <SDL_render.h>

// What the game's measures and the bare window's have in common.

namespace oona {

inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;

/// Returns once the driver has drawn all that it was given.
inline void AwaitDrawing(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
}

}  // namespace oona
