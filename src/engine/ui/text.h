#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/size_watch.h"
#include "engine/ui/text_layout.h"

namespace oona {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr auto NamesOf(Align) {
  return std::array{"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"};
}

/// A label, in ink unless it is given a colour. It takes no input unless it is told to.
class Text final : public Graphic {
 public:
  Text();

  static void Describe(Type<Text>& type);

  /// The lines as they stand in the object's rectangle now.
  const TextLayout& Layout() const;
  /// Where a caret after the last character belongs: the middle of the line, in the object's own space.
  Vec2 EndPoint() const;

  Vec2 PreferredSize(float maxWidth = kAnyWidth) const override;
  void Paint(Painter& painter) override;

  /// UTF-8. `<sprite=N>` shows one of `sprites`; `<size=N>` holds until the next one or `</size>`.
  std::string text;
  float size = 56;
  /// When set, the text shrinks as far as this to fit its rectangle.
  float minSize = 0;
  bool bold = true;
  Align align = Align::Center;
  bool wrap = true;
  /// A factor of the usual distance between lines.
  float lineSpacing = 1;
  /// When false, tags are shown as they are written: for what the player types.
  bool richText = true;
  std::vector<Sprite> sprites;
  Color outline = kWhite.WithAlpha(0);
  float outlineWidth = 8;

 private:
  /// A layout that is made again only when its setting has changed.
  struct Memo {
    const TextLayout& For(TextSetting wanted);

    TextSetting setting;
    TextLayout layout;
  };

  TextSetting SettingFor(Vec2 box, float smallest) const;
  /// The pen at the start of a line, in the object's own space.
  Vec2 StartOf(const TextLayout& layout, const TextLayout::Line& line) const;

  mutable Memo shown;
  mutable Memo unbroken;
  mutable Memo measured;
  SizeWatch sizeWatch;
};

}  // namespace oona
