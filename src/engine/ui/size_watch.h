#pragma once

#include <cstdint>

#include "engine/core/game_time.h"
#include "engine/core/math.h"

namespace oona {

/// Tells a graphic at rest, which deserves a raster of exactly its size, from one that is growing or
/// shrinking, which must make do with a near one.
class SizeWatch {
 public:
  /// Call it on every drawing. What has just come into view counts as at rest.
  bool IsAtRest(Vec2 pixels) {
    const int64_t now = Time::Step();
    const bool isSeen = now - seenAt <= kSettleSteps;
    if (isSeen && glm::distance(pixels, size) > 0.001F) changedAt = now;
    growth = isSeen && glm::all(glm::greaterThan(size, Vec2(0))) ? pixels / size : Vec2(1);
    size = pixels;
    seenAt = now;
    return now - changedAt > kSettleSteps;
  }

  /// How the size has changed since it was last drawn, as a factor.
  Vec2 Growth() const { return growth; }

  /// The next rung of a ladder of sizes, close enough for a raster to shrink to `pixels` smoothly.
  static float RungAbove(float pixels) { return std::exp2(std::ceil(std::log2(std::max(pixels, 8.0F)) * 2) / 2); }

 private:
  static constexpr int kSettleSteps = 8;

  Vec2 size{0, 0};
  Vec2 growth{1, 1};
  int64_t seenAt = -kSettleSteps - 1;
  int64_t changedAt = seenAt;
};

}  // namespace oona
