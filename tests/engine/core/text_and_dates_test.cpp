/*
 * Checks number and pattern formatting, character counting and calendar dates against literal
 * results, including Korean text and malformed input.
 */
#include "engine/core/date_time.h"
#include "engine/core/text_util.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using Texts = EngineTest;

TEST_F(Texts, F0RoundsHalvesAwayFromZero) {
  // 8.5 tells this rule from rounding to even, which gives 8, and -0.4 must not come out as "-0".
  for (const auto& [value, text] : {std::pair{8.5F, "9"}, {0.5F, "1"}, {0.4F, "0"}, {-0.4F, "0"}, {-2.5F, "-3"}}) {
    EXPECT_EQ(FormatF0(value), text);
  }
}

TEST_F(Texts, AMalformedPatternIsLoggedAndShownAsItStands) {
  EXPECT_EQ(FormatText("{1}에 {0}번", 3, "하루"), "하루에 3번");
  for (const char* pattern : {"{0", "{2}", "}"}) EXPECT_EQ(FormatText(pattern, 1), pattern);
  EXPECT_EQ(TakeErrors().size(), 3U);
}

// Five characters are valid, and the stray byte counts as one more.
TEST_F(Texts, LengthsCountCharacters) { EXPECT_EQ(CountCharacters("고양이 3\xFF"), 6); }

TEST(Dates, ReadAndWriteAcrossLeapDaysAndBefore1970) {
  EXPECT_EQ(DateTime(2028, 2, 28, 23, 59, 30).AddSeconds(45).ToString(), "2028-02-29 00:00:15");
  EXPECT_EQ(DateTime::Parse("1900-01-01 00:00:01").value().ToString(), "1900-01-01 00:00:01");
  EXPECT_EQ(DateTime::Parse("2026-01-05").value().ShortWeekdayName(), "월");
  // In turn: empty, a day that February lacks, hour 24, wrong separators, and an hour of one
  // digit. A date without a time is accepted, as above.
  for (const char* text : {"", "2026-02-30", "2026-01-05 24:00:00", "2026/01/05", "2026-01-05 9:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace oona
