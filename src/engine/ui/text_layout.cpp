/*
 * Turns a setting into placed lines. The text is parsed once into items with sizes and advances;
 * then a LineBreaker is built for one font size after another, until its result fits the box or
 * the smallest size is reached. Constructing a breaker does all of its work, so its layout can be
 * tested and moved out straight away. Distances run down from the top of the text.
 */
#include "engine/ui/text_layout.h"

#include <optional>
#include <span>

#include "engine/core/text_util.h"
#include "engine/device/devices.h"

namespace oona {
namespace {

using Item = TextLayout::Item;

/// In ems.
constexpr float kLineHeight = 1.3F;
// Used above the first line's middle and below the last one's, so a single line is 1.15 em high
// whatever the line spacing.
constexpr float kOuterLineHeight = 1.15F;
/// A rectangle that was made to measure must hold its text despite rounding.
constexpr float kSlack = 0.05F;

/// Takes `<name=number>` off the front of `rest`, if that is what stands there.
std::optional<float> TakeTag(std::u32string_view& rest, std::u32string_view opening) {
  // Each failure leaves `rest` untouched, so a malformed tag is shown as ordinary text.
  if (!rest.starts_with(opening)) return std::nullopt;
  const size_t end = rest.find('>');
  if (end == std::u32string_view::npos) return std::nullopt;
  const auto number = ParseFloat(EncodeUtf8(rest.substr(opening.size(), end - opening.size())));
  // Written as a negation so that NaN is refused too. The upper bound keeps the later conversion
  // to int in range.
  if (!number || !(*number >= 0 && *number < 10000)) return std::nullopt;
  rest.remove_prefix(end + 1);
  return number;
}

std::vector<Item> ParseItems(const TextSetting& setting) {
  constexpr std::u32string_view kEndOfSize = U"</size>";
  // `rest` is a view into this string, which must outlive the loop.
  const std::u32string characters = DecodeUtf8(setting.text);
  std::vector<Item> items;
  float size = setting.size;
  for (std::u32string_view rest = characters; !rest.empty();) {
    if (setting.isRich) {
      if (const auto newSize = TakeTag(rest, U"<size=")) {
        size = *newSize;
        continue;
      }
      if (rest.starts_with(kEndOfSize)) {
        rest.remove_prefix(kEndOfSize.size());
        // Sizes do not nest: the closing tag returns to the setting's size, not to the one before.
        size = setting.size;
        continue;
      }
      if (const auto number = TakeTag(rest, U"<sprite=")) {
        const int sprite = static_cast<int>(*number);
        // A tag with an unknown number disappears without leaving a gap.
        if (sprite >= std::ssize(setting.spriteAspects)) continue;
        // A picture twice as wide as high takes 1.15 * 2 + 0.16 = 2.46 em, which is 123 units at
        // size 50.
        const float width = TextLayout::kSpriteHeight * setting.spriteAspects[sprite] + 2 * TextLayout::kSpriteMargin;
        items.push_back({.sprite = sprite, .size = size, .advance = width * size});
        continue;
      }
    }
    const char32_t character = rest.front();
    rest.remove_prefix(1);
    if (character == '\n') items.push_back({.character = character, .size = size});
    // Drops tabs and other control characters, and keeps a newline from being added a second time.
    if (character < ' ') continue;
    items.push_back(
        {.character = character, .size = size, .advance = Device().graphics.Advance(character, setting.isBold) * size});
  }
  return items;
}

/// Fills lines greedily. A word is broken only when it is wider than a whole line.
class LineBreaker {
 public:
  LineBreaker(const TextSetting& setting, std::span<const Item> items, float scale) : setting(setting) {
    for (Item item : items) {
      item.size *= scale;
      item.advance *= scale;
      Add(item);
    }
    // Closes the last line even when it is empty, which is why a layout has at least one.
    EndLine(line.size(), setting.size * scale);
  }

  bool Fits() const {
    // A broken word counts as a misfit, so a smaller size is tried before a split word is
    // accepted.
    return !hasBrokenWord && layout.size.x <= setting.box.x + kSlack && layout.size.y <= setting.box.y + kSlack;
  }

  TextLayout layout;

 private:
  void Add(const Item& item) {
    if (item.character == '\n') return EndLine(line.size(), item.size);
    // Spaces may hang over the edge. This repeats because a word carried over can still be too
    // wide for its new line; an item wider than the box ends up alone on a line. With a box of
    // 100, letters of 30 and a space of 10, "aa bbb" overflows at the second b, so "aa " is ended
    // and the first b moves down.
    while (setting.wraps && item.character != ' ' && !line.empty() && width + item.advance > setting.box.x + kSlack) {
      hasBrokenWord |= wordStart == 0;
      EndLine(wordStart > 0 ? wordStart : line.size(), item.size);
    }
    line.push_back(item);
    width += item.advance;
    if (item.character == ' ') wordStart = line.size();
  }

  /// Makes a line of the first `count` items; the rest begin the next one.
  void EndLine(size_t count, float sizeIfEmpty) {
    const auto end = line.begin() + static_cast<ptrdiff_t>(count);
    TextLayout::Line done{.items = {line.begin(), end}};
    line.erase(line.begin(), end);
    wordStart = 0;
    width = 0;
    for (const Item& item : line) width += item.advance;

    float pen = 0;
    for (const Item& item : done.items) {
      pen += item.advance;
      // Spaces count only once something follows them, so those at the end do not disturb the
      // alignment.
      if (item.character != ' ') done.width = pen;
      done.size = std::max(done.size, item.size);
    }
    if (count == 0) done.size = sizeIfEmpty;

    // Lines are spaced from middle to middle, so mixed sizes share the gap. Two lines of size 40
    // at spacing 1 have middles at 23 and 75, and a total height of 98.
    const float middle = layout.lines.empty() ? done.size * kOuterLineHeight / 2
                                              : lastMiddle + (layout.lines.back().size + done.size) / 2 * kLineHeight *
                                                                 setting.lineSpacing;
    done.baseline = middle + done.size * TextLayout::kMiddle;
    layout.size = {std::max(layout.size.x, done.width), middle + done.size * kOuterLineHeight / 2};
    lastMiddle = middle;
    layout.lines.push_back(std::move(done));
  }

  const TextSetting& setting;
  std::vector<Item> line;
  float width = 0;
  // The index after the last space in `line`, or 0 when there is none to break at.
  size_t wordStart = 0;
  float lastMiddle = 0;
  bool hasBrokenWord = false;
};

}  // namespace

TextLayout TextLayout::Of(const TextSetting& setting) {
  constexpr float kShrinkStep = 2;
  const std::vector<Item> items = ParseItems(setting);
  const float smallest = setting.minSize > 0 ? setting.minSize : setting.size;
  // From 20 down to 15 the sizes tried are 20, 18, 16 and 15. The smallest is accepted even if it
  // does not fit.
  for (float size = setting.size;; size = std::max(size - kShrinkStep, smallest)) {
    // At full size the factor is exactly 1, which also avoids dividing by a size of 0.
    LineBreaker breaker(setting, items, size < setting.size ? size / setting.size : 1);
    if (size <= smallest || breaker.Fits()) return std::move(breaker.layout);
  }
}

}  // namespace oona
