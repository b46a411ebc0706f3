#include "engine/ui/picture_raster.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "engine/resources/resources.h"

namespace oona {
namespace {

constexpr float kMaxSide = 4096;
constexpr float kMaxArea = 5e6F;
constexpr int kBandArea = 60'000;

/// What to scale a size by for a texture to hold it.
float LimitFactor(Vec2 size) {
  return std::min({1.0F, kMaxSide / std::max(size.x, size.y), std::sqrt(kMaxArea / (size.x * size.y))});
}

/// Pixels to a unit for the picture, in its own shape, to cover `size`.
float CoverScale(const Drawing& drawing, Pixels size) {
  const Vec2 scale = Vec2(size) / drawing.nativeSize;
  return std::max(scale.x, scale.y);
}

/// The attributes of an <svg> element that shows that much of a drawing, from `top` down.
std::string ViewOf(Vec2 size, float top = 0) {
  return fmt::format(R"( height="{1}" viewBox="0 {2} {0} {1}")", size.x, size.y, top);
}

}  // namespace

Drawing::Drawing(const Picture& picture)
    : svg(Resources::Get().Read(picture.path + ".svg").value_or("")), nativeSize(picture.nativeSize) {}

Pixels FitForTexture(Vec2 size) { return glm::max(Pixels(size * LimitFactor(size)), 1); }

Bitmap Rasterize(const Graphics& graphics, const Drawing& drawing, Pixels size) {
  const float excess = LimitFactor(drawing.nativeSize * CoverScale(drawing, size) * 0.99F);
  Bitmap bitmap = graphics.RasterizeSvg(drawing.svg, drawing.nativeSize, glm::max(Pixels(Vec2(size) * excess), 1));
  if (bitmap.pixels.empty()) return {};
  // A single row or column too many comes of rounding, and cutting it off keeps the rest sharp.
  const auto trim = [](int length, int wanted) { return length == wanted + 1 ? wanted : length; };
  const Pixels trimmed(trim(bitmap.size.x, size.x), trim(bitmap.size.y, size.y));
  if (trimmed != bitmap.size) bitmap = bitmap.Cut({0, 0}, trimmed);
  if (bitmap.size != size) bitmap = bitmap.Resized(size);
  return bitmap;
}

std::vector<Band> BandsOf(const Drawing& drawing, Pixels size) {
  const Vec2 spare = drawing.nativeSize * CoverScale(drawing, size) - Vec2(size);
  const bool canBeCut =
      std::max(spare.x, spare.y) <= 1 && drawing.svg.find(ViewOf(drawing.nativeSize)) < drawing.svg.find('>');
  const int count = canBeCut ? std::clamp(size.x * size.y / kBandArea, 1, size.y) : 1;
  std::vector<Band> bands;
  for (int i = 0; i < count; ++i) {
    const int top = size.y * i / count;
    bands.push_back({top, size.y * (i + 1) / count - top});
  }
  return bands;
}

Bitmap RasterizeBand(const Graphics& graphics, const Drawing& drawing, Pixels size, Band band) {
  if (band.height == size.y) {
    Bitmap whole = Rasterize(graphics, drawing, size);
    whole.BleedEdges();
    return whole;
  }
  // With the rows next to it, whose colours bleed into it.
  const int top = std::max(band.top - 1, 0);
  const int rows = std::min(band.top + band.height + 1, size.y) - top;
  const float scale = CoverScale(drawing, size);
  const Vec2 strip(drawing.nativeSize.x, static_cast<float>(rows) / scale);
  const std::string view = ViewOf(drawing.nativeSize);
  std::string svg = drawing.svg;
  svg.replace(svg.find(view), view.size(), ViewOf(strip, static_cast<float>(top) / scale));

  Bitmap bitmap = graphics.RasterizeSvg(svg, strip, {size.x, rows});
  if (bitmap.pixels.empty()) return {};
  bitmap.BleedEdges();
  return bitmap.Cut({0, band.top - top}, {size.x, band.height});
}

}  // namespace oona
