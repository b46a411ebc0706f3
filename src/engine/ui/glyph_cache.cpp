/*
 * Rasterises each glyph once per key, swells it for an outline, adds a margin and packs it in rows
 * from the top of a page. Glyphs hold raw pointers to their pages, so Evict drops both together,
 * and what Get returned is valid only until then.
 */
#include "engine/ui/glyph_cache.h"

#include <utility>

namespace oona {
namespace {

constexpr int kPageSide = 512;
constexpr size_t kSparePages = 3;
constexpr float kMaxOutline = 64;
// White rather than black, because Swollen raises only the alpha of the margin's pixels.
constexpr Rgba kClearWhite{255, 255, 255, 0};

GlyphBitmap WithMargin(const GlyphBitmap& glyph, int margin) {
  return {glyph.bitmap.Cut(Pixels(-margin), glyph.bitmap.size + 2 * margin, kClearWhite),
          glyph.corner + Pixels(-margin, margin)};
}

/// Stamps a disc on every pixel of the glyph's edge.
GlyphBitmap Swollen(const GlyphBitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const GlyphBitmap source = WithMargin(glyph, reach);
  GlyphBitmap result = source;
  const auto alphaAt = [&](int x, int y) { return source.bitmap.At(x, y).a; };
  for (int y = reach; y < source.bitmap.size.y - reach; ++y) {
    for (int x = reach; x < source.bitmap.size.x - reach; ++x) {
      // Only edge pixels need a disc. They are looked up in `source`, so that pixels already
      // stamped do not count as edge.
      const bool isInside =
          std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)}) == 255;
      if (alphaAt(x, y) == 0 || isInside) continue;
      // With radius 2 and a full edge pixel the rim is 3: alpha is 255 at distance 2 and about 194
      // at 2.24.
      const float rim = radius + static_cast<float>(alphaAt(x, y)) / 255;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          uint8_t& alpha = result.bitmap.At(x + dx, y + dy).a;
          alpha = std::max(alpha, static_cast<uint8_t>(255 * Clamp01(rim - glm::length(Vec2(dx, dy)))));
        }
      }
    }
  }
  return result;
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(const Key& key) {
  const auto [entry, isNew] = glyphs.try_emplace(key);
  if (!isNew) return entry->second;
  GlyphBitmap glyph = graphics.RasterizeGlyph(key.character, key.isBold, key.pixelsPerEm);
  // The empty entry stays in the map, so a character without ink is not rasterised again.
  if (glyph.bitmap.pixels.empty()) return entry->second;
  if (key.outline > 0) glyph = Swollen(glyph, std::min(key.outline, kMaxOutline));
  // The margin keeps filtering from reaching the neighbours in the page.
  return entry->second = Pack(WithMargin(glyph, 1));
}

void GlyphCache::Evict() {
  if (pagesInUse == 0) pagesInUse = pages.size();
  // If the first frame took 2 pages, up to 5 are kept and a sixth clears everything.
  if (pages.size() <= pagesInUse + kSparePages) return;
  glyphs.clear();
  pages.clear();
  pagesInUse = 0;
}

GlyphCache::Glyph GlyphCache::Pack(const GlyphBitmap& glyph) {
  const Pixels size = glyph.bitmap.size;
  // At x 480 a glyph 40 wide would end at 520, beyond 512, so it starts the next row.
  if (cursor.x + size.x > kPageSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (pages.empty() || cursor.y + size.y > kPageSide) {
    pages.push_back(graphics.NewTexture(Pixels(kPageSide)));
    pages.back()->Write({0, 0}, Bitmap(Pixels(kPageSide), kClearWhite));
    cursor = {0, 0};
    rowHeight = 0;
  }
  pages.back()->Write(cursor, glyph.bitmap);
  const Glyph packed{pages.back().get(), cursor, glyph.corner, size};
  cursor.x += size.x;
  rowHeight = std::max(rowHeight, size.y);
  return packed;
}

}  // namespace oona
