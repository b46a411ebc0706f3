#include "engine/ui/image.h"

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/ui/painter.h"

namespace oona {
namespace {

/// A convex region; without edges, everything.
using Region = std::vector<HalfPlane>;

/// Where the four lines of a nine-slice cross each axis. Without a border the outer pairs coincide.
using Lines = std::array<Vec2, 4>;

Vec2 LowBorder(const Image& image) { return {image.border.left, image.border.bottom}; }
Vec2 HighBorder(const Image& image) { return {image.border.right, image.border.top}; }
bool IsSliced(const Image& image) { return image.sprite && LowBorder(image) + HighBorder(image) != Vec2(0); }

/// Below 1 where the rectangle is too small for the border.
float BorderScale(const Image& image, Vec2 size) {
  const Vec2 room = size / glm::max(LowBorder(image) + HighBorder(image), 1e-3F);
  return std::min({1.0F, room.x, room.y});
}

/// Where the whole picture lies, which under `cover` is more than the object's rectangle.
Rect PictureRect(const Image& image) {
  const Rect rect = image.Object().LocalRect();
  if (!image.sprite || image.fit == Fit::Stretch || IsSliced(image)) return rect;
  const Vec2 scale = rect.Size() / image.sprite.NativeSize();
  const float factor = image.fit == Fit::Cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y);
  const Vec2 half = image.sprite.NativeSize() * factor / 2.0F;
  return {rect.Center() - half, rect.Center() + half};
}

/// From the middle towards the side where the fill begins.
Vec2 TowardsOrigin(const Image& image) {
  const FillOrigin origin = image.fillOrigin;
  if (image.fillMethod == FillMethod::Horizontal) return {origin == FillOrigin::Right ? 1 : -1, 0};
  if (image.fillMethod == FillMethod::Vertical) return {0, origin == FillOrigin::Top ? 1 : -1};
  constexpr std::array<Vec2, 5> kByOrigin{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  return kByOrigin[static_cast<size_t>(origin)];
}

/// The part of `rect` that the fill amount leaves.
std::vector<Region> FilledRegions(const Image& image, const Rect& rect) {
  if (image.fillAmount >= 1) return {Region{}};
  const Vec2 start = TowardsOrigin(image);
  if (image.fillMethod != FillMethod::Radial) {
    return {Region{{rect.Center() + start * rect.Size() * (0.5F - image.fillAmount), start}}};
  }
  const auto after = [&](float turns) {
    const float degrees = (turns * 360 + 90) * (image.fillClockwise ? -1.0F : 1.0F);
    return HalfPlane{rect.Center(), Affine::From({0, 0}, degrees, {1, 1}).Apply(start)};
  };
  const HalfPlane beforeEnd = after(image.fillAmount + 0.5F);
  if (image.fillAmount <= 0.5F) return {Region{after(0), beforeEnd}};
  return {Region{after(0)}, Region{after(0.5F), beforeEnd}};
}

Rect Snapped(const Rect& rect, const Painter& painter) {
  const Vec2 min = painter.Snap(rect.min);
  // A hairline must not vanish.
  const Vec2 hair = glm::min(rect.Size() * 2.0F, 1.0F / painter.PixelsPerUnit());
  return {min, glm::max(painter.Snap(rect.max), min + hair)};
}

Pixels WholePixels(Vec2 size) { return glm::max(Pixels(glm::ceil(size - 0.02F)), 1); }

/// The size of a sliced picture before its middle is stretched.
Vec2 Unsliced(const Image& image, Rect rect) {
  Vec2 unsliced = image.sprite.NativeSize() * BorderScale(image, rect.Size());
  for (const int axis : {0, 1}) {
    if (LowBorder(image)[axis] + HighBorder(image)[axis] == 0) unsliced[axis] = rect.Size()[axis];
  }
  return unsliced;
}

/// The size of the raster that the picture is drawn from, at so many pixels to a unit. Rounded up, so that
/// pictures laid edge to edge leave no gap.
Pixels RasterPixels(const Image& image, Rect rect, Vec2 pixelsPerUnit) {
  return WholePixels((IsSliced(image) ? Unsliced(image, rect) : rect.Size()) * pixelsPerUnit);
}

std::vector<Quad> WholePicture(const Image& image, Rect rect, bool isAtRest, Painter& painter) {
  const Pixels pixels = RasterPixels(image, rect, painter.PixelsPerUnit());
  const auto& raster = painter.Pictures().Get(*image.sprite.Get(), pixels, isAtRest);
  if (isAtRest) {
    rect.min = painter.Snap(rect.min);
    rect.max = rect.min + Vec2(pixels) / painter.PixelsPerUnit();
  }
  return {{rect, image.color, raster.texture.get(), {0, raster.size.y}, {raster.size.x, 0}, true}};
}

std::vector<Quad> SlicedPicture(const Image& image, Rect rect, bool isAtRest, Painter& painter) {
  const Vec2 native = image.sprite.NativeSize();
  const Pixels pixels = RasterPixels(image, rect, painter.PixelsPerUnit());
  const auto& raster = painter.Pictures().Get(*image.sprite.Get(), pixels, isAtRest);
  Vec2 unsliced = Unsliced(image, rect);
  if (isAtRest) {
    rect = Snapped(rect, painter);
    unsliced = Vec2(pixels) / painter.PixelsPerUnit();
  }

  // In whole texels, with at least one left to stretch.
  const Vec2 size = raster.size;
  const Vec2 low = glm::min(glm::round(LowBorder(image) / native * size), size - 1.0F);
  const Vec2 high = glm::min(glm::round(HighBorder(image) / native * size), size - low - 1.0F);
  const Lines texels{Vec2(0), low, size - high, size};
  const Vec2 inner = glm::min(rect.min + low / size * unsliced, rect.max);
  const Lines places{rect.min, inner, glm::max(rect.max - high / size * unsliced, inner), rect.max};

  std::vector<Quad> quads;
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      quads.push_back({.rect = {{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                       .color = image.color,
                       .texture = raster.texture.get(),
                       .texelMin = {texels[x].x, size.y - texels[y].y},
                       .texelMax = {texels[x + 1].x, size.y - texels[y + 1].y}});
    }
  }
  return quads;
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Extends<Graphic>();
  type.Field("sprite", &Image::sprite);
  type.Field("fit", &Image::fit);
  type.Field("border", &Image::border);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("fillOrigin", &Image::fillOrigin);
  type.Field("fillClockwise", &Image::fillClockwise);
  type.Field("alphaHitThreshold", &Image::alphaHitThreshold);
}

void Image::SetNativeSize() {
  if (sprite) Object().SetSize(sprite.NativeSize());
}

bool Image::IsHitAt(Vec2 point) const {
  if (alphaHitThreshold <= 0 || !sprite) return true;
  const Rect rect = PictureRect(*this);
  const Vec2 local = Object().ToWorld().Unapply(point);
  if (!rect.Contains(local) || rect.Size().x * rect.Size().y <= 0) return false;

  // The way through each of the three slices, in the picture's own units.
  const float scale = BorderScale(*this, rect.Size());
  const Vec2 borders = LowBorder(*this) + HighBorder(*this);
  const Vec2 low = LowBorder(*this) * scale;
  const Vec2 middle = glm::max(rect.Size() - borders * scale, 1e-3F);
  const Vec2 offset = local - rect.min;
  const Vec2 inPicture = (glm::min(offset, low) + glm::max(offset - low - middle, 0.0F)) / scale +
                         glm::clamp((offset - low) / middle, 0.0F, 1.0F) * (sprite.NativeSize() - borders);
  PictureCache& pictures = Engine::Get().GetPainter().Pictures();
  return pictures.AlphaAt(*sprite.Get(), inPicture / sprite.NativeSize()) >= alphaHitThreshold;
}

void Image::Paint(Painter& painter) {
  const Rect frame = Object().LocalRect();
  if (fillAmount <= 0 || frame.Size().x <= 0 || frame.Size().y <= 0) return;
  const bool isVisible = painter.IsVisible(frame);
  // What is near may come into view at any moment, and is rasterised meanwhile.
  if (!isVisible && !(sprite && painter.IsNear(frame))) return;
  const Rect rect = PictureRect(*this);
  const bool isAtRest = sizeWatch.IsAtRest(rect.Size() * painter.PixelsPerUnit());
  if (sprite) {
    PictureCache& pictures = painter.Pictures();
    if (!isVisible) pictures.Prepare(*sprite.Get(), RasterPixels(*this, rect, painter.PixelsPerUnit()), isAtRest);
    // Where a zoom is taking it, frame by frame: the rasters that it will need on the way are rasterised meanwhile.
    constexpr int kLeadFrames = 6;
    const Vec2 growth = glm::clamp(sizeWatch.Growth(), 0.8F, 1.25F);
    if (!isAtRest && glm::any(glm::greaterThan(glm::abs(growth - 1.0F), Vec2(0.001F)))) {
      Vec2 ahead = painter.PixelsPerUnit();
      for (int frame = 0; frame < kLeadFrames; ++frame) {
        ahead *= growth;
        pictures.Prepare(*sprite.Get(), RasterPixels(*this, rect, ahead), false);
      }
    }
  }
  if (!isVisible) return;

  std::vector<Quad> quads;
  if (sprite) {
    quads = (IsSliced(*this) ? SlicedPicture : WholePicture)(*this, rect, isAtRest, painter);
  } else {
    quads = {{.rect = Snapped(rect, painter), .color = color, .hasSoftEdge = true}};
  }

  for (Region& region : FilledRegions(*this, fit == Fit::Cover ? frame : rect)) {
    if (fit == Fit::Cover) {
      const auto [min, max] = Snapped(frame, painter);
      region.insert(region.end(), {{min, {1, 0}}, {min, {0, 1}}, {max, {-1, 0}}, {max, {0, -1}}});
    }
    for (const Quad& quad : quads) painter.Draw(quad, region);
  }
}

}  // namespace oona
