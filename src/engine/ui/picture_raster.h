#pragma once

#include "engine/device/graphics.h"
#include "engine/resources/sprite.h"

// From a picture to its pixels. Once its drawing has been read, any thread may do the rest.

namespace oona {

/// A picture's text, which is too much to keep for all of them.
struct Drawing {
  explicit Drawing(const Picture& picture);

  std::string svg;
  Vec2 nativeSize;
};

/// The size, shrunk if need be for a texture to hold it.
Pixels FitForTexture(Vec2 size);

/// The picture stretched to exactly that size; empty when it is damaged.
Bitmap Rasterize(const Graphics& graphics, const Drawing& drawing, Pixels size);

/// Rows of a picture at some size.
struct Band {
  int top = 0;
  int height = 0;
};

/// Divides the work on a large picture, so that several threads can share it.
std::vector<Band> BandsOf(const Drawing& drawing, Pixels size);

/// One of those bands, fit to be filtered; empty when the picture is damaged.
Bitmap RasterizeBand(const Graphics& graphics, const Drawing& drawing, Pixels size, Band band);

}  // namespace oona
