#pragma once

#include <list>
#include <unordered_map>

#include "engine/core/workers.h"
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
    /// The last frame that drew it.
    int64_t drawnIn = 0;
    /// The last frame that drew it or would have it ready.
    int64_t wantedIn = 0;
    /// Begun before it was needed, and not drawn yet.
    bool isAhead = false;
    /// Bands that are still being rasterised for a raster begun ahead.
    int unwritten = 0;
    /// Not drawn before this step while another one will do.
    int64_t dueAt = 0;
  };

  explicit PictureCache(Graphics& graphics) : graphics(graphics) {}

  /// Drops what has not been shown for a while. New rasters push out old ones sooner when memory is tight.
  void BeginFrame(Pixels frameSize);
  /// At rest, a raster of exactly that size unless that is too large; otherwise one that is near enough. Either way
  /// never one that is stretched by more than a little.
  /// A new one is rasterised on other threads, and its texture must not be drawn before `Finish`.
  const Raster& Get(const Picture& picture, Pixels size, bool isAtRest);
  /// The picture is likely to be asked for at that size before long: it is rasterised meanwhile, a little each
  /// frame, by threads that would otherwise wait.
  void Prepare(const Picture& picture, Pixels size, bool isAtRest);
  /// Once a frame: waits for the rasters that it draws and fills their textures, and those of the rasters
  /// prepared that are done.
  void Finish();
  /// From 0 to 1, at a point from (0, 0) at the picture's bottom left to (1, 1).
  float AlphaAt(const Picture& picture, Vec2 point);

  size_t Bytes() const { return bytes; }

 private:
  /// A band of a texture that is being rasterised.
  struct Job {
    const Picture* picture;
    Raster* raster;
    int top;
    Pixels size;
    std::future<Bitmap> band;
  };

  std::list<Raster>::iterator Find(std::list<Raster>& known, Pixels size, bool isAtRest);
  /// Drops what has not been shown for a while until the budget has room for a raster of that size, or
  /// nothing is left to drop. Tells whether there is room now.
  bool MakeRoomFor(Pixels size);
  Raster& Begin(const Picture& picture, Pixels size, bool isAhead);
  void Write(Job& job);
  /// Forgets the rasters of a picture that `isDone` tells, and the work left on them.
  template <class IsDone>
  void Drop(std::list<Raster>& known, IsDone isDone);
  /// The same for the rasters of every picture.
  template <class IsDone>
  void DropEverywhere(IsDone isDone);
  void DropUnusedSince(int64_t step);

  Graphics& graphics;
  std::unordered_map<const Picture*, std::list<Raster>> rasters;
  std::unordered_map<const Picture*, Bitmap> hitMaps;
  int64_t frame = 0;
  size_t bytes = 0;
  size_t budget = 0;
  /// No raster is kept that was last shown before this step.
  int64_t droppedBefore = 0;
  /// The frame that has dropped what neither it nor the last one wanted.
  int64_t droppedUnwantedIn = 0;
  /// What this frame draws.
  std::vector<Job> jobs;
  /// What has been prepared and is not written yet.
  std::vector<Job> ahead;
  /// What this frame has begun, and what of it in the background.
  size_t effort = 0;
  size_t effortAhead = 0;
  size_t aheadLimit = 0;
  Workers workers;
};

}  // namespace oona
