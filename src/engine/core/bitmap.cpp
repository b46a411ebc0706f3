/*
 * Cuts, resizes and edge-fills bitmaps. Resizing runs one axis at a time through ResizedAlong,
 * where a new pixel is the MeanOf the stretch of source pixels that it covers. Colours are
 * weighted by alpha, so transparent pixels do not tint the result.
 */
#include "engine/core/bitmap.h"

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec4.hpp>

namespace oona {
namespace {

/// The mean of the pixels between two fractional places in a row or column, weighted by their alpha.
Rgba MeanOf(const Rgba* line, size_t stride, float from, float to) {
  glm::vec4 sum(0);
  for (auto i = static_cast<size_t>(from); static_cast<float>(i) < to; ++i) {
    const Rgba pixel = line[i * stride];
    const auto start = static_cast<float>(i);
    // Overlap times alpha: for a stretch from 1.5 to 3, pixel 1 counts half and pixel 2 in full.
    const float weight = (std::min(to, start + 1) - std::max(from, start)) * static_cast<float>(pixel.a);
    sum += glm::vec4(pixel.r, pixel.g, pixel.b, 1) * weight;
  }
  if (sum.a <= 0) return {};
  // Colour is divided by the alpha gathered, alpha by the stretch's length: opaque red beside a
  // transparent pixel gives full red at alpha 128. Adding 0.5 rounds.
  const glm::u8vec4 mean(glm::vec4(Vec3(sum) / sum.a, sum.a / (to - from)) + 0.5F);
  return {mean.r, mean.g, mean.b, mean.a};
}

Bitmap ResizedAlong(const Bitmap& source, int axis, int length) {
  Pixels size = source.size;
  size[axis] = length;
  Bitmap result(size);
  const auto whole = static_cast<float>(source.size[axis]);
  const float ratio = whole / static_cast<float>(length);
  const size_t width = source.size.x;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const float from = static_cast<float>(axis == 0 ? x : y) * ratio;
      // Rounding could carry the last stretch past the edge, and MeanOf would read beyond the
      // line.
      const float to = std::min(from + ratio, whole);
      result.At(x, y) =
          axis == 0 ? MeanOf(&source.pixels[y * width], 1, from, to) : MeanOf(&source.pixels[x], width, from, to);
    }
  }
  return result;
}

}  // namespace

Bitmap Bitmap::Cut(Pixels corner, Pixels cutSize, Rgba outside) const {
  Bitmap part(cutSize, outside);
  const int left = std::max(corner.x, 0);
  // In a source 10 wide, a corner at -2 with a width of 5 copies 3 pixels, from column 0 to column
  // 2 of the part.
  const int count = std::min(corner.x + cutSize.x, size.x) - left;
  for (int y = std::max(corner.y, 0); count > 0 && y < std::min(corner.y + cutSize.y, size.y); ++y) {
    std::copy_n(&pixels[static_cast<size_t>(y) * size.x + left], count, &part.At(left - corner.x, y - corner.y));
  }
  return part;
}

Bitmap Bitmap::Resized(Pixels newSize) const {
  if (newSize.x == size.x) return ResizedAlong(*this, 1, newSize.y);
  const Bitmap narrow = ResizedAlong(*this, 0, newSize.x);
  return newSize.y == size.y ? narrow : ResizedAlong(narrow, 1, newSize.y);
}

void Bitmap::BleedEdges() {
  const auto bleed = [](Rgba& to, Rgba from) {
    // Alpha stays 0, so the pixel remains invisible while filtering across the edge finds a
    // neighbour's colour.
    if (to == Rgba{}) to = {from.r, from.g, from.b, 0};
  };
  // Each sweep looks ahead, so a colour spreads by one pixel only.
  for (const size_t stride : {size_t{1}, static_cast<size_t>(size.x)}) {
    for (size_t i = stride; i < pixels.size(); ++i) bleed(pixels[i - stride], pixels[i]);
    for (size_t i = pixels.size(); i-- > stride;) bleed(pixels[i], pixels[i - stride]);
  }
}

}  // namespace oona
