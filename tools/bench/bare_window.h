#pragma once

#include <SDL_render.h>

#include <chrono>
#include <cstdio>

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

/// Writes the moment on standard output, for `oona-bench` to read: a program's start lasts until its first
/// picture is drawn, and not until it has ended, which takes the game's larger heap and threads longer.
inline void TellFirstPicture() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
  std::fflush(stdout);
}

}  // namespace oona
