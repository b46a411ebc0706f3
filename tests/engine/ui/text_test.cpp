/*
 * Checks how a label turns its text into lines: where it breaks, which tags it obeys, how far the
 * font shrinks and what size it asks for. Each test sets fields on a spawned Text and reads the
 * result from Layout(), which LinesOf flattens into one comparable string.
 */
#include "engine/ui/text.h"

#include "engine/core/text_util.h"
#include "support/engine_test.h"

namespace oona {
namespace {

class TextTest : public EngineTest {
 protected:
  /// Room for four and a half syllables.
  Text& Label(std::string_view fields) {
    // Doubled braces come out of fmt as single ones, so only the inner `{}` takes `fields`.
    return Spawn(fmt::format("{{size: [410, 120], Text: {{size: 100, {}}}}}", fields)).Require<Text>();
  }

  /// With "|" between lines and "@" for a picture.
  static std::string LinesOf(const Text& label) {
    std::u32string shown;
    for (const auto& line : label.Layout().lines) {
      shown += '|';
      for (const auto& item : line.items) shown += item.sprite < 0 ? item.character : '@';
    }
    // Drops the leading separator. substr(1) throws on an empty string, so even an empty text must
    // lay out one line.
    return EncodeUtf8(shown.substr(1));
  }
};

TEST_F(TextTest, BreaksLinesAndReadsTags) {
  Text& label = Label("sprites: Sprites/Props/fish");
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"고양이 찾아라", "고양이 |찾아라"},
      {"가 나 다라마바", "가 나 |다라마바"},
      {"가나다라마바", "가나다라|마바"},
      {"가\r\n\n나", "가||나"},
      {"<sprite=0>+1<sprite=7>", "@+1"},
      {"<size=40>고양이 찾아라</size>", "고양이 찾아라"},
      {"<size=9><size=x><b>1<2", "<size=x><b>1<2"},
      {"a\xFF", "a\uFFFD"},
  };
  for (const auto& [text, lines] : cases) {
    label.text = text;
    EXPECT_EQ(LinesOf(label), lines);
  }
  label.text = "<sprite=0>가나다라";
  // With both off, the tag stays as plain characters and the overlong line is not broken.
  label.richText = label.wrap = false;
  EXPECT_EQ(LinesOf(label), label.text);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
  Text& label = Label("minSize: 40, text: 고양이");
  EXPECT_EQ(label.Layout().lines[0].size, 100);
  label.text = "가나다라마바";
  EXPECT_EQ(LinesOf(label), label.text);
  // Six syllables must come out between 389 and 411 wide, so the shrunken line nearly fills the
  // 410 box.
  EXPECT_NEAR(label.Layout().size.x, 400, 11);
  label.text = std::string(200, 'x');
  EXPECT_FLOAT_EQ(label.Layout().lines[0].size, 40);
}

TEST_F(TextTest, ItsPreferredSizeHoldsIt) {
  Text& label = Label("text: 숨은 고양이 찾기");
  label.Object().SetSize(label.PreferredSize());
  EXPECT_EQ(LinesOf(label), label.text);
  label.Object().SetSize(label.PreferredSize(500));
  EXPECT_EQ(LinesOf(label), "숨은 고양이 |찾기");
  EXPECT_EQ(label.Layout().size, label.Object().Size());
}

}  // namespace
}  // namespace oona
