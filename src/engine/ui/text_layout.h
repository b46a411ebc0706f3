#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace oona {

/// Everything that decides where the characters of a text go.
struct TextSetting {
  std::string text;
  float size = 0;
  float minSize = 0;
  float lineSpacing = 1;
  bool isBold = true;
  bool isRich = true;
  bool wraps = true;
  /// Width over height of each inline picture.
  std::vector<float> spriteAspects;
  Vec2 box{0, 0};

  friend bool operator==(const TextSetting&, const TextSetting&) = default;
};

/// A text broken into lines, shrunk as far as its box demands and its setting allows.
struct TextLayout {
  /// In ems: an inline picture and the gap on each side; from the baseline to the middle of a Korean syllable.
  static constexpr float kSpriteHeight = 1.15F;
  static constexpr float kSpriteMargin = 0.08F;
  static constexpr float kMiddle = 0.345F;

  /// A character or an inline picture.
  struct Item {
    char32_t character = 0;
    /// -1 for a character.
    int sprite = -1;
    float size = 0;
    float advance = 0;
  };

  struct Line {
    std::vector<Item> items;
    /// Without the spaces at its end.
    float width = 0;
    /// That of its largest item.
    float size = 0;
    /// Down from the top of the text.
    float baseline = 0;
  };

  static TextLayout Of(const TextSetting& setting);

  /// At least one.
  std::vector<Line> lines;
  Vec2 size{0, 0};
};

}  // namespace oona
