#include "engine/ui/picture_cache.h"

#include <glm/common.hpp>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/ui/size_watch.h"

namespace oona {
namespace {

constexpr float kMaxSide = 4096;
constexpr float kMaxArea = 5e6F;
constexpr size_t kBudgetBytes = 12 << 20;
constexpr size_t kStepBudgetBytes = 512 << 10;
constexpr int kKeepSteps = 5 * Time::kStepsPerSecond;
/// Over the budget too, so that the frames of a flip-book animation stay.
constexpr int kLeastKeepSteps = Time::kStepsPerSecond;
constexpr int kHitMapSide = 256;

size_t BytesOf(Pixels size) { return sizeof(Rgba) * size.x * size.y; }

/// What to scale a size by for a texture to hold it.
float LimitFactor(Vec2 size) {
  return std::min({1.0F, kMaxSide / std::max(size.x, size.y), std::sqrt(kMaxArea / (size.x * size.y))});
}

Pixels Limited(Vec2 size) { return glm::max(Pixels(size * LimitFactor(size)), 1); }

bool IsNearEnough(Pixels raster, Pixels shown) {
  // Rasterising a backdrop would be felt as a hitch, so those are stretched further.
  const bool isBackdrop = BytesOf(raster) > (1 << 20);
  const Vec2 ratio = Vec2(raster) / Vec2(shown);
  return std::min(ratio.x, ratio.y) >= (isBackdrop ? 0.5F : 0.85F) &&
         std::max(ratio.x, ratio.y) <= (isBackdrop ? 2.5F : 1.6F);
}

Pixels RungAbove(Pixels size) {
  return Limited({SizeWatch::RungAbove(static_cast<float>(size.x)), SizeWatch::RungAbove(static_cast<float>(size.y))});
}

}  // namespace

const PictureCache::Raster& PictureCache::Get(const Picture& picture, Pixels size, bool isAtRest) {
  const Pixels shown = Limited(size);
  const Pixels wanted = isAtRest ? shown : RungAbove(shown);
  std::list<Raster>& known = rasters[&picture];
  auto raster = std::ranges::find_if(known, [&](const Raster& candidate) {
    return candidate.size == wanted || (!isAtRest && IsNearEnough(candidate.size, shown));
  });
  if (std::exchange(countedStep, Time::Step()) != Time::Step()) bytesThisStep = 0;
  // A zoom changes every picture's size at once. They take turns, and until then make do with their newest raster.
  const bool mustWait = !isAtRest && !known.empty() && bytesThisStep > kStepBudgetBytes;
  if (raster == known.end() && mustWait) --raster;
  if (raster == known.end()) {
    Bitmap bitmap = Rasterize(picture, wanted);
    bitmap.BleedEdges();
    raster = known.insert(known.end(), {wanted, graphics.Upload(bitmap)});
    bytes += BytesOf(wanted);
    bytesThisStep += BytesOf(wanted);
  }
  raster->usedAt = Time::Step();
  return *raster;
}

float PictureCache::AlphaAt(const Picture& picture, Vec2 point) {
  Bitmap& map = hitMaps[&picture];
  if (map.pixels.empty()) {
    const Vec2 shape = picture.nativeSize / std::max(picture.nativeSize.x, picture.nativeSize.y);
    map = Rasterize(picture, Pixels(glm::ceil(shape * Vec2(kHitMapSide))));
  }
  const Pixels at = glm::clamp(Pixels(Vec2(point.x, 1 - point.y) * Vec2(map.size)), Pixels(0), map.size - 1);
  return static_cast<float>(map.At(at.x, at.y).a) / 255;
}

void PictureCache::Evict() { DropUnusedSince(Time::Step() - (bytes > kBudgetBytes ? kLeastKeepSteps : kKeepSteps)); }

Bitmap PictureCache::Rasterize(const Picture& picture, Pixels size) {
  const Vec2 scale = Vec2(size) / picture.nativeSize;
  const float excess = LimitFactor(picture.nativeSize * std::max(scale.x, scale.y) * 0.99F);
  Bitmap bitmap = graphics.RasterizeSvg(picture.svg, picture.nativeSize, glm::max(Pixels(Vec2(size) * excess), 1));
  if (bitmap.pixels.empty()) {
    Log::Error("the picture {} cannot be drawn", picture.path);
    return Bitmap(size);
  }
  // A single row or column too many comes of rounding, and cutting it off keeps the rest sharp.
  const auto trim = [](int length, int wanted) { return length == wanted + 1 ? wanted : length; };
  const Pixels trimmed(trim(bitmap.size.x, size.x), trim(bitmap.size.y, size.y));
  if (trimmed != bitmap.size) bitmap = bitmap.Cut({0, 0}, trimmed);
  if (bitmap.size != size) bitmap = bitmap.Resized(size);
  return bitmap;
}

void PictureCache::DropUnusedSince(int64_t step) {
  for (auto& [picture, known] : rasters) {
    known.remove_if([&](const Raster& raster) {
      const bool isStale = raster.usedAt < step;
      if (isStale) bytes -= BytesOf(raster.size);
      return isStale;
    });
  }
  std::erase_if(rasters, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace oona
