/*
 * Taps widgets that carry a sound component and reads the journal to see which clips were started.
 * Faulty sound settings are expected to be refused when the object is loaded.
 */
#include <set>

#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using WidgetSoundsTest = EngineTest;

TEST_F(WidgetSoundsTest, ButtonSoundsOneOfItsClipsForEachClick) {
  Spawn("{name: Cat, size: 200, Image: {}, Button: {}, ButtonSound: {soundName: [14. meow1, 14. meow2]}}");
  for (int i = 0; i < 20; ++i) Tap("Cat");
  const auto heard = host->journal.TakeNames("sound");
  EXPECT_EQ(heard.size(), 20);
  // The set removes repeats and sorts, so the check does not depend on the order of the picks,
  // only on both clips turning up within 20 clicks.
  EXPECT_THAT(std::set(heard.begin(), heard.end()), ElementsAre("14. meow1", "14. meow2"));
  // Each click cuts off the sound of the one before.
  EXPECT_EQ(host->audio.Playing().size(), 1);
}

TEST_F(WidgetSoundsTest, ToggleSoundsOnlyWhenPressedWhileOn) {
  Spawn("{name: Lamp, size: 200, Image: {}, Toggle: {}, ToggleSound: {soundName: 2. touch}}");
  Tap("Lamp");
  // Two taps take the toggle through both of its states, and only one of them may sound.
  EXPECT_THAT(host->journal.TakeNames("sound"), IsEmpty());
  Tap("Lamp");
  EXPECT_THAT(host->journal.TakeNames("sound"), ElementsAre("2. touch"));
}

TEST_F(WidgetSoundsTest, NeedsClipsThatExist) {
  EXPECT_THAT(LoadError("{Button: {}, ButtonSound: {}}"), HasSubstr("at least one clip"));
  EXPECT_THAT(LoadError("{Button: {}, ButtonSound: {soundName: bark}}"), HasSubstr("unknown sound"));
}

}  // namespace
}  // namespace oona
