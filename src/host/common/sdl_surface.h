/*
 * Gives SDL surfaces an owner that frees them, and copies their pixels into RGBA bitmaps.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/bitmap.h"

namespace oona {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Empty for no surface.
inline Bitmap ToBitmap(const SdlSurface& surface) {
  if (!surface) return {};
  Bitmap bitmap({surface->w, surface->h});
  // The surface's pitch may include padding after each row, while the bitmap's rows follow each
  // other directly.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * static_cast<int>(sizeof(Rgba)));
  return bitmap;
}

}  // namespace oona
