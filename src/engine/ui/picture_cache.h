#pragma once

#include <list>
#include <unordered_map>

#include "engine/device/graphics.h"
#include "engine/resources/sprite.h"

namespace oona {

/// Pictures as textures, at the sizes they are shown.
class PictureCache {
 public:
  struct Raster {
    Pixels size;
    std::unique_ptr<Texture> texture;
    int64_t usedAt = 0;
  };

  explicit PictureCache(Graphics& graphics) : graphics(graphics) {}

  /// At rest, a raster of exactly that size unless that is too large; otherwise one that is near enough.
  const Raster& Get(const Picture& picture, Pixels size, bool isAtRest);
  /// From 0 to 1, at a point from (0, 0) at the picture's bottom left to (1, 1).
  float AlphaAt(const Picture& picture, Vec2 point);

  /// Between frames: drops what has not been shown for a while, and sooner when memory is tight.
  void Evict();
  size_t Bytes() const { return bytes; }

 private:
  Bitmap Rasterize(const Picture& picture, Pixels size);
  void DropUnusedSince(int64_t step);

  Graphics& graphics;
  std::unordered_map<const Picture*, std::list<Raster>> rasters;
  std::unordered_map<const Picture*, Bitmap> hitMaps;
  size_t bytes = 0;
  /// What has been rasterised in `countedStep`.
  size_t bytesThisStep = 0;
  int64_t countedStep = 0;
};

}  // namespace oona
