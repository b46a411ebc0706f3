#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace oona {

/// A size or a place in whole pixels.
using Pixels = glm::ivec2;

/// Straight (not premultiplied) alpha.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  friend bool operator==(Rgba, Rgba) = default;
};

/// Pixels in rows from the top down.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Pixels size, Rgba fill = {}) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  /// Any rectangle: what lies outside the bitmap reads as `outside`.
  Bitmap Cut(Pixels corner, Pixels cutSize, Rgba outside = {}) const;
  /// Each new pixel is the mean of the area that it covers.
  Bitmap Resized(Pixels newSize) const;
  /// Gives clear pixels the colour of their neighbours, so that filtering blends no black into edges.
  void BleedEdges();

  Pixels size{0, 0};
  std::vector<Rgba> pixels;
};

}  // namespace oona
