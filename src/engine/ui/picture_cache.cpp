#include "engine/ui/picture_cache.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/ui/picture_raster.h"
#include "engine/ui/size_watch.h"

namespace oona {
namespace {

/// The rasters that are kept would cover the frame this many times.
constexpr size_t kBudgetFrames = 4;
/// The work that a frame takes on when it has the choice; see `EffortOf`.
constexpr size_t kFrameEffort = 150'000;
constexpr int kKeepSteps = 5 * Time::kStepsPerSecond;
/// No host shows fewer frames than one in this many steps.
constexpr int kRecentSteps = 6;
constexpr int kHitMapSide = 256;

size_t BytesOf(Pixels size) { return sizeof(Rgba) * size.x * size.y; }

/// In pixels. Reading a character of the picture takes about as long as filling two of those.
size_t EffortOf(const Drawing& drawing, Pixels size) { return BytesOf(size) / sizeof(Rgba) + 2 * drawing.svg.size(); }

/// Whether a raster drawn at that size keeps its edges: stretched by more than a little, a picture turns blocky.
bool HasPixelsFor(Pixels raster, Pixels shown) {
  constexpr float kMaxStretch = 1.05F;
  return glm::all(glm::greaterThanEqual(Vec2(raster) * kMaxStretch, Vec2(shown)));
}

bool IsNearEnough(Pixels raster, Pixels shown) {
  // Rasterising a backdrop again would be felt as a hitch, so those are shrunk further.
  const bool isBackdrop = BytesOf(raster) > (1 << 20);
  const Vec2 ratio = Vec2(raster) / Vec2(shown);
  return HasPixelsFor(raster, shown) && std::max(ratio.x, ratio.y) <= (isBackdrop ? 2.5F : 1.6F);
}

Pixels RungAbove(Pixels size) {
  return FitForTexture(
      {SizeWatch::RungAbove(static_cast<float>(size.x)), SizeWatch::RungAbove(static_cast<float>(size.y))});
}

Bitmap OrBlank(Bitmap bitmap, const Picture& picture, Pixels size) {
  if (!bitmap.pixels.empty()) return bitmap;
  Log::Error("the picture {} cannot be drawn", picture.path);
  return Bitmap(size);
}

}  // namespace

void PictureCache::BeginFrame(Pixels frame) {
  budget = kBudgetFrames * BytesOf(frame);
  effort = 0;
  DropUnusedSince(Time::Step() - kKeepSteps);
  std::erase_if(rasters, [](const auto& entry) { return entry.second.empty(); });
}

const PictureCache::Raster& PictureCache::Get(const Picture& picture, Pixels size, bool isAtRest) {
  const Pixels shown = FitForTexture(size);
  const Pixels wanted = isAtRest ? shown : RungAbove(shown);
  std::list<Raster>& known = rasters[&picture];
  auto raster = std::ranges::find_if(known, [&](const Raster& candidate) {
    return candidate.size == wanted || (!isAtRest && IsNearEnough(candidate.size, shown));
  });
  // A zoom changes every picture's size at once, and so does its end. Those that have a raster with pixels enough
  // take turns, and until then make do with the one that they have shown last. The others cannot wait: a picture
  // drawn from a smaller raster, such as the same one shown small elsewhere, would look blocky.
  if (raster == known.end() && effort > kFrameEffort) {
    for (auto candidate = known.begin(); candidate != known.end(); ++candidate) {
      const bool isRecent = !isAtRest || candidate->usedAt >= Time::Step() - kRecentSteps;
      if (isRecent && HasPixelsFor(candidate->size, shown) &&
          (raster == known.end() || candidate->usedAt > raster->usedAt)) {
        raster = candidate;
      }
    }
  }
  if (raster == known.end()) {
    // Rasters that a moving picture has outgrown would only crowd out the ones that it needs now.
    if (!isAtRest) {
      known.remove_if([&](const Raster& old) {
        const bool isOutgrown = old.usedAt < Time::Step() && !HasPixelsFor(old.size, shown);
        if (isOutgrown) bytes -= BytesOf(old.size);
        return isOutgrown;
      });
    }
    raster = known.insert(known.end(), Begin(picture, wanted));
  }
  raster->usedAt = Time::Step();
  return *raster;
}

void PictureCache::Finish() {
  for (Job& job : std::exchange(jobs, {})) {
    job.texture->Write({0, job.top}, OrBlank(job.band.get(), *job.picture, job.size));
  }
}

float PictureCache::AlphaAt(const Picture& picture, Vec2 point) {
  Bitmap& map = hitMaps[&picture];
  if (map.pixels.empty()) {
    const Vec2 shape = picture.nativeSize / std::max(picture.nativeSize.x, picture.nativeSize.y);
    const Pixels size = glm::ceil(shape * Vec2(kHitMapSide));
    map = OrBlank(Rasterize(graphics, Drawing(picture), size), picture, size);
  }
  const Pixels at = glm::clamp(Pixels(Vec2(point.x, 1 - point.y) * Vec2(map.size)), Pixels(0), map.size - 1);
  return static_cast<float>(map.At(at.x, at.y).a) / 255;
}

PictureCache::Raster PictureCache::Begin(const Picture& picture, Pixels size) {
  for (int age = kKeepSteps / 2; bytes + BytesOf(size) > budget && age > kRecentSteps; age /= 2) {
    DropUnusedSince(Time::Step() - age);
  }
  Raster raster{size, graphics.NewTexture(size)};
  const auto drawing = std::make_shared<const Drawing>(picture);
  for (const Band band : BandsOf(*drawing, size)) {
    auto result = workers.Start([this, drawing, size, band] { return RasterizeBand(graphics, *drawing, size, band); });
    jobs.push_back({&picture, raster.texture.get(), band.top, {size.x, band.height}, std::move(result)});
  }
  bytes += BytesOf(size);
  effort += EffortOf(*drawing, size);
  return raster;
}

void PictureCache::DropUnusedSince(int64_t step) {
  for (auto& [picture, known] : rasters) {
    known.remove_if([&](const Raster& raster) {
      const bool isStale = raster.usedAt < step;
      if (isStale) bytes -= BytesOf(raster.size);
      return isStale;
    });
  }
}

}  // namespace oona
