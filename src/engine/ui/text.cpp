/*
 * Lays out a string with inline pictures inside its object's rectangle and paints it. Paint takes
 * the lines from Layout, StartOf aligns each one, and Brush draws the items while the pen moves on
 * by their advances. The layouts live in three memos, for painting, for the unbroken size and for
 * the size at a width, so that measuring does not throw away what painting needs. A memo compares
 * the whole setting, so fields may be changed at any time without a call to invalidate anything.
 */
#include "engine/ui/text.h"

#include <glm/common.hpp>

#include "engine/resources/resources.h"
#include "engine/ui/painter.h"

namespace oona {
namespace {

using Item = TextLayout::Item;

// Quarter steps let nearly equal sizes share one cached glyph: 31.9 becomes 32 and 31.8 becomes
// 31.75.
float ToQuarters(float pixels) { return std::round(pixels * 4) / 4; }

/// Paints the items of one text, on whole pixels while it is at rest.
struct Brush {
  void PaintGlyph(const Item& item, Vec2 pen, Color color, float outline) const {
    const Vec2 density = painter.PixelsPerUnit();
    const float shown = item.size * std::max(density.x, density.y);
    // This also stops a size of 0, which a tag may set, before the divisions by `item.size` below.
    if (shown < 1) return;
    // The outline is scaled from units to raster pixels: 8 units on text of size 56 at 28 pixels
    // per em make 4.
    const float em = std::min(isAtRest ? ToQuarters(shown) : SizeWatch::RungAbove(shown), GlyphCache::kMaxPixelsPerEm);
    const auto& glyph = painter.Glyphs().Get({item.character, isBold, em, ToQuarters(outline * em / item.size)});
    if (!glyph.page) return;

    // Text that is capped, or scaled differently in x and y, misses this match and is stretched
    // from its raster instead of being drawn texel for pixel.
    const bool isSharp = isAtRest && glm::distance(item.size * density, Vec2(em)) < 0.5F;
    const Vec2 unitsPerTexel = isSharp ? 1.0F / density : Vec2(item.size / em);
    const Vec2 size = glyph.size;
    const Vec2 min = (isSharp ? painter.Snap(pen) : pen) + (Vec2(glyph.fromPen) - Vec2(0, size.y)) * unitsPerTexel;
    // Texel rows run downwards while y runs upwards, so the lower corner gets the larger texel y.
    const Vec2 texel = glyph.inPage;
    painter.Draw(
        {{min, min + size * unitsPerTexel}, color, glyph.page, texel + Vec2(0, size.y), texel + Vec2(size.x, 0)});
  }

  void PaintSprite(const Item& item, Vec2 pen, const Picture& picture, float alpha) const {
    // The height follows the text and the width keeps the proportions: 200 by 100 at size 40
    // becomes 92 by 46.
    Vec2 size = picture.nativeSize * (item.size * TextLayout::kSpriteHeight / picture.nativeSize.y);
    // The advance includes both margins, so half of it is the picture's centre.
    Vec2 min = pen + Vec2(item.advance / 2, item.size * TextLayout::kMiddle) - size / 2.0F;
    const Pixels pixels = glm::max(glm::round(size * painter.PixelsPerUnit()), 1.0F);
    if (isAtRest) {
      min = painter.Snap(min);
      size = Vec2(pixels) / painter.PixelsPerUnit();
    }
    const auto& raster = painter.Pictures().Get(picture, pixels, isAtRest);
    painter.Draw(
        {{min, min + size}, kWhite.WithAlpha(alpha), raster.texture.get(), {0, raster.size.y}, {raster.size.x, 0}});
  }

  Painter& painter;
  bool isAtRest;
  bool isBold;
};

}  // namespace

Text::Text() {
  raycastTarget = false;
  if (const Node* ink = Resources::Get().Config("palette").Find("ink")) Parse(color, *ink);
}

void Text::Describe(Type<Text>& type) {
  type.Extends<Graphic>();
  type.Field("text", &Text::text);
  type.Field("size", &Text::size);
  type.Field("minSize", &Text::minSize);
  type.Field("bold", &Text::bold);
  type.Field("align", &Text::align);
  type.Field("wrap", &Text::wrap);
  type.Field("lineSpacing", &Text::lineSpacing);
  type.Field("richText", &Text::richText);
  type.Field("sprites", &Text::sprites);
  type.Field("outline", &Text::outline);
  type.Field("outlineWidth", &Text::outlineWidth);
}

const TextLayout& Text::Layout() const { return shown.For(SettingFor(Object().Size(), minSize)); }

// Counts spaces at the end of the line, which `Line::width` leaves out, so the caret moves on when
// a space is typed.
Vec2 Text::EndPoint() const {
  const TextLayout& layout = Layout();
  const TextLayout::Line& last = layout.lines.back();
  Vec2 point = StartOf(layout, last) + Vec2(0, last.size * TextLayout::kMiddle);
  for (const Item& item : last.items) point.x += item.advance;
  return point;
}

// The smallest size is passed as 0, so the answer is for the full size, never a shrunken one.
// Breaking is tried only when the unbroken text is too wide.
Vec2 Text::PreferredSize(float maxWidth) const {
  const Vec2 whole = unbroken.For(SettingFor(Vec2(kAnyWidth), 0)).size;
  return whole.x <= maxWidth ? whole : measured.For(SettingFor({maxWidth, kAnyWidth}, 0)).size;
}

void Text::Paint(Painter& painter) {
  if (text.empty()) return;
  const TextLayout& layout = Layout();
  // The first line's size stands for the whole text when judging whether it is at rest.
  const Brush brush{painter, sizeWatch.IsAtRest(painter.PixelsPerUnit() * layout.lines[0].size), bold};

  const auto forEachItem = [&](const auto& paint) {
    for (const TextLayout::Line& line : layout.lines) {
      Vec2 pen = StartOf(layout, line);
      // Glyphs reach above, below and beside the pen's path, so the line is tested with a generous
      // border before it is skipped.
      const Vec2 reach(line.size + outlineWidth);
      if (!painter.IsVisible({pen - reach, pen + Vec2(line.width, 0) + reach})) continue;
      for (const Item& item : line.items) {
        paint(item, pen);
        pen.x += item.advance;
      }
    }
  };
  // Every outline is painted before the first fill, or a glyph's outline would cover its
  // neighbour.
  if (outline.a > 0 && outlineWidth > 0) {
    forEachItem([&](const Item& item, Vec2 pen) {
      if (item.sprite < 0) brush.PaintGlyph(item, pen, outline.WithAlpha(outline.a * color.a), outlineWidth);
    });
  }
  // The index is in range because the layout was made with one aspect for each entry of `sprites`.
  // A sprite without a picture leaves its gap empty.
  forEachItem([&](const Item& item, Vec2 pen) {
    if (item.sprite < 0) {
      brush.PaintGlyph(item, pen, color, 0);
    } else if (const Picture* picture = sprites[item.sprite].Get()) {
      brush.PaintSprite(item, pen, *picture, color.a);
    }
  });
}

const TextLayout& Text::Memo::For(TextSetting wanted) {
  // The first test catches a memo that was never filled, whose default setting might happen to
  // equal the wanted one.
  if (layout.lines.empty() || wanted != setting) {
    layout = TextLayout::Of(wanted);
    setting = std::move(wanted);
  }
  return layout;
}

TextSetting Text::SettingFor(Vec2 box, float smallest) const {
  TextSetting setting{text, size, smallest, lineSpacing, bold, richText, wrap, {}, box};
  for (const Sprite sprite : sprites) {
    // A missing sprite still gets an entry, or the indices in the tags would shift.
    setting.spriteAspects.push_back(sprite ? sprite.NativeSize().x / sprite.NativeSize().y : 0);
  }
  return setting;
}

Vec2 Text::StartOf(const TextLayout& layout, const TextLayout::Line& line) const {
  const Rect rect = Object().LocalRect();
  const int place = static_cast<int>(align);
  // The enumerators form rows of three, so the remainder is the column and the quotient the row.
  // Center is 4, giving (1, 1) and half the free space; BottomRight is 8, giving (2, 2) and all of
  // it. Text larger than the rectangle makes the free space negative and sticks out on the side
  // away from its alignment.
  const Vec2 before = (rect.Size() - Vec2(line.width, layout.size.y)) * Vec2(place % 3, place / 3) / 2.0F;
  return {rect.min.x + before.x, rect.max.y - before.y - line.baseline};
}

}  // namespace oona
