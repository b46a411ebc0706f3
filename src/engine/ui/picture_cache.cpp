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
/// The work that a frame begins in the background, as a share of its own pixels.
constexpr float kAheadShare = 1;
constexpr int kKeepSteps = 5 * Time::kStepsPerSecond;
/// No host shows fewer frames than one in this many steps.
constexpr int kRecentSteps = 6;
/// Long enough for a raster begun in the background to be done, and too short to be seen.
constexpr int kLeadSteps = 6;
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

/// The raster that a picture shown at that size asks for: its exact size at rest, the next rung while it moves.
Pixels WantedFor(Pixels size, bool isAtRest) {
  const Pixels shown = FitForTexture(size);
  return isAtRest ? shown : RungAbove(shown);
}

Bitmap OrBlank(Bitmap bitmap, const Picture& picture, Pixels size) {
  if (!bitmap.pixels.empty()) return bitmap;
  Log::Error("the picture {} cannot be drawn", picture.path);
  return Bitmap(size);
}

}  // namespace

void PictureCache::BeginFrame(Pixels frameSize) {
  ++frame;
  budget = kBudgetFrames * BytesOf(frameSize);
  effort = 0;
  effortAhead = 0;
  aheadLimit = static_cast<size_t>(kAheadShare * static_cast<float>(frameSize.x * frameSize.y));
  droppedBefore = Time::Step() - kKeepSteps;
  DropUnusedSince(droppedBefore);
  std::erase_if(rasters, [](const auto& entry) { return entry.second.empty(); });
}

std::list<PictureCache::Raster>::iterator PictureCache::Find(std::list<Raster>& known, Pixels size, bool isAtRest) {
  const Pixels shown = FitForTexture(size);
  const Pixels wanted = WantedFor(size, isAtRest);
  return std::ranges::find_if(known, [&](const Raster& candidate) {
    return candidate.size == wanted || (!isAtRest && IsNearEnough(candidate.size, shown));
  });
}

const PictureCache::Raster& PictureCache::Get(const Picture& picture, Pixels size, bool isAtRest) {
  const Pixels shown = FitForTexture(size);
  std::list<Raster>& known = rasters[&picture];
  auto raster = Find(known, size, isAtRest);
  // A zoom changes every picture's size at once, and so does its end. Those that have a raster with pixels enough
  // make do with the one that they have shown last meanwhile. At rest the new one is rasterised in the background,
  // a few at a time, and taken up when it is sure to be done: when that is depends on the steps alone, so every
  // host shows the same. While moving they take turns, past what a frame can do. The others cannot wait: a
  // picture drawn from a smaller raster, such as the same one shown small elsewhere, would look blocky.
  if (raster == known.end() || raster->dueAt > Time::Step()) {
    if (raster != known.end()) raster->wantedIn = frame;
    auto stopgap = known.end();
    for (auto candidate = known.begin(); candidate != known.end(); ++candidate) {
      const bool isRecent = !isAtRest || candidate->usedAt >= Time::Step() - kRecentSteps;
      if (isRecent && !candidate->isAhead && HasPixelsFor(candidate->size, shown) &&
          (stopgap == known.end() || candidate->usedAt > stopgap->usedAt)) {
        stopgap = candidate;
      }
    }
    if (stopgap != known.end() && isAtRest) {
      if (raster == known.end() && effortAhead <= aheadLimit) {
        Begin(picture, shown, true).dueAt = Time::Step() + kLeadSteps;
      }
      raster = stopgap;
    } else if (stopgap != known.end() && raster == known.end() && effort > kFrameEffort) {
      raster = stopgap;
    }
  }
  if (raster == known.end()) {
    Begin(picture, WantedFor(size, isAtRest), false);
    raster = std::prev(known.end());
  }
  // The rasters that a moving picture has left behind, larger or smaller, would only crowd out the ones that it
  // needs now. Those of the same picture shown elsewhere are drawn in every frame.
  if (!isAtRest) {
    Drop(known, [&](const Raster& old) { return &old != &*raster && !old.isAhead && old.drawnIn < frame - 1; });
  }
  if (raster->isAhead && raster->unwritten > 0) {
    workers.Hurry(&*raster);
    std::erase_if(ahead, [&](Job& job) {
      const bool isNeeded = job.raster == &*raster;
      if (isNeeded) jobs.push_back(std::move(job));
      return isNeeded;
    });
  }
  raster->isAhead = false;
  raster->usedAt = Time::Step();
  raster->drawnIn = frame;
  raster->wantedIn = frame;
  return *raster;
}

void PictureCache::Prepare(const Picture& picture, Pixels size, bool isAtRest) {
  std::list<Raster>& known = rasters[&picture];
  if (const auto raster = Find(known, size, isAtRest); raster != known.end()) {
    raster->usedAt = std::max(raster->usedAt, Time::Step());
    raster->wantedIn = frame;
    return;
  }
  const Pixels wanted = WantedFor(size, isAtRest);
  // What may never be shown waits for room.
  if (effortAhead > aheadLimit || !MakeRoomFor(wanted)) return;
  Begin(picture, wanted, true);
}

void PictureCache::Finish() {
  for (Job& job : std::exchange(jobs, {})) Write(job);
  std::erase_if(ahead, [&](Job& job) {
    const bool isDone = job.band.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (isDone) Write(job);
    return isDone;
  });
}

void PictureCache::Write(Job& job) {
  job.raster->texture->Write({0, job.top}, OrBlank(job.band.get(), *job.picture, job.size));
  --job.raster->unwritten;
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

bool PictureCache::MakeRoomFor(Pixels size) {
  for (int age = kKeepSteps / 2; bytes + BytesOf(size) > budget && age > kRecentSteps; age /= 2) {
    // A frame asks this for many pictures, and nothing is left that is older than what was dropped already.
    if (Time::Step() - age > droppedBefore) DropUnusedSince(Time::Step() - age);
  }
  // Last, what has gone out of view and out of reach: a pan at a close zoom fills the budget with what is on
  // screen, and what it brings in would otherwise wait for what it has left behind to age.
  if (bytes + BytesOf(size) > budget && droppedUnwantedIn != frame) {
    droppedUnwantedIn = frame;
    DropEverywhere([&](const Raster& raster) { return raster.wantedIn < frame - 1; });
  }
  return bytes + BytesOf(size) <= budget;
}

PictureCache::Raster& PictureCache::Begin(const Picture& picture, Pixels size, bool isAhead) {
  MakeRoomFor(size);
  std::list<Raster>& known = rasters[&picture];
  Raster& raster = known.emplace_back(Raster{.size = size,
                                             .texture = graphics.NewTexture(size),
                                             .usedAt = Time::Step(),
                                             .wantedIn = frame,
                                             .isAhead = isAhead});
  const auto drawing = std::make_shared<const Drawing>(picture);
  for (const Band band : BandsOf(*drawing, size)) {
    const auto work = [this, drawing, size, band] { return RasterizeBand(graphics, *drawing, size, band); };
    Job job{&picture,
            &raster,
            band.top,
            {size.x, band.height},
            isAhead ? workers.Later(&raster, work) : workers.Start(work)};
    (isAhead ? ahead : jobs).push_back(std::move(job));
    ++raster.unwritten;
  }
  bytes += BytesOf(size);
  (isAhead ? effortAhead : effort) += EffortOf(*drawing, size);
  return raster;
}

template <class IsDone>
void PictureCache::Drop(std::list<Raster>& known, IsDone isDone) {
  known.remove_if([&](Raster& raster) {
    if (!isDone(raster)) return false;
    bytes -= BytesOf(raster.size);
    if (raster.unwritten > 0) {
      workers.Drop(&raster);
      std::erase_if(ahead, [&](const Job& job) { return job.raster == &raster; });
    }
    return true;
  });
}

template <class IsDone>
void PictureCache::DropEverywhere(IsDone isDone) {
  for (auto& [picture, known] : rasters) Drop(known, isDone);
}

void PictureCache::DropUnusedSince(int64_t step) {
  DropEverywhere([&](const Raster& raster) { return raster.usedAt < step; });
  droppedBefore = std::max(droppedBefore, step);
}

}  // namespace oona
