#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

namespace oona {

/// A bitmap that the device can draw with. Dropping it releases it.
class Texture {
 public:
  virtual ~Texture() = default;

  /// Overwrites the part whose top left corner is `at`.
  virtual void Write(Pixels at, const Bitmap& part) = 0;
};

struct Vertex {
  /// In the frame's pixels, from its bottom left.
  Vec2 position;
  /// In the texture's pixels, from its top left.
  Vec2 texel;
  Color color;
};

/// One character in white, cut to its ink.
struct GlyphBitmap {
  Bitmap bitmap;
  /// The top left corner as seen from the pen on the baseline, y up.
  Pixels corner{0, 0};
};

/// Turns pictures and characters into pixels, and draws triangles.
class Graphics {
 public:
  virtual ~Graphics() = default;

  /// The picture as large as it must be to cover `size`, in its own shape; empty when it is damaged.
  /// Several threads call this at once.
  virtual Bitmap RasterizeSvg(std::string_view svg, Vec2 nativeSize, Pixels size) const = 0;
  virtual GlyphBitmap RasterizeGlyph(char32_t character, bool isBold, float pixelsPerEm) = 0;
  /// How far the character moves the pen, in ems.
  virtual float Advance(char32_t character, bool isBold) = 0;

  /// Clears the frame and tells how many pixels show the logical screen. The calls below need a frame.
  virtual Pixels BeginFrame() = 0;
  /// All of it must be written before it is drawn.
  virtual std::unique_ptr<Texture> NewTexture(Pixels size) = 0;
  /// Three vertices to a triangle; plain colour without a texture.
  virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) = 0;
};

}  // namespace oona
