#pragma once

#include <map>
#include <vector>

#include "engine/device/graphics.h"

namespace oona {

/// Characters at the sizes they are shown, packed into a few textures so that a text is one batch.
class GlyphCache {
 public:
  /// Larger text is stretched.
  static constexpr float kMaxPixelsPerEm = 320;

  struct Key {
    char32_t character = 0;
    bool isBold = false;
    float pixelsPerEm = 0;
    /// Above zero, the character swollen by so many pixels all round.
    float outline = 0;

    friend auto operator<=>(const Key&, const Key&) = default;  // NOLINT(modernize-use-nullptr): it has no pointer.
  };

  struct Glyph {
    /// None for a character without ink.
    const Texture* page = nullptr;
    /// The top left corner in the page, and as seen from the pen (y up).
    Pixels inPage{0, 0};
    Pixels fromPen{0, 0};
    Pixels size{0, 0};
  };

  explicit GlyphCache(Graphics& graphics) : graphics(graphics) {}

  const Glyph& Get(const Key& key);
  /// Between frames: starts afresh once too many pages have filled up.
  void Evict();

 private:
  Glyph Pack(const GlyphBitmap& glyph);

  Graphics& graphics;
  std::map<Key, Glyph> glyphs;
  std::vector<std::unique_ptr<Texture>> pages;
  /// Where the next glyph goes in the last page, and how high its row has become.
  Pixels cursor{0, 0};
  int rowHeight = 0;
  /// What the first frame after an eviction took.
  size_t pagesInUse = 0;
};

}  // namespace oona
