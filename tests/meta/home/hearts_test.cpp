/*
 * Checks how hearts are handed out to cats at home, stroked and used up. A visit to the home scene
 * creates the hearts and stores them with the end of their period; rubbing a cat fills a gauge,
 * and a full gauge turns into experience and marks the heart used. The tests read the result both
 * from the scene and from the save, which has to agree across visits and restarts.
 */
#include "app/sound/sound_code.h"
#include "meta/home/cat_heart_setter.h"
#include "meta/home/home_test.h"

namespace oona {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class HeartsTest : public HomeTest {
 protected:
  static std::vector<std::string> HeartCats() {
    std::vector<std::string> cats;
    for (const auto* heart : Named("Cats").GetAllInChildren<CatHeartSetter>()) {
      cats.push_back(heart->Object().Parent()->Name());
    }
    return cats;
  }

  /// Rubs to and fro, 100 units at a time; thirteen rubs fill the gauge.
  void Stroke(std::string_view id, int rubs = 13) const {
    // The finger lands 50 left of the middle, so the first rub to 50 right already covers the full
    // 100 units.
    const Vec2 middle = Cat(id).Position();
    Down(middle - Vec2(50, 0));
    for (int rub = 0; rub < rubs; ++rub) Move(middle + Vec2(rub % 2 == 0 ? 50 : -50, 0));
    Up();
  }

  static NewCats Cheese() { return Box().GetNewCats("Cheese").value(); }
};

TEST_F(HeartsTest, StrokingRaisesTheLevelAndUsesTheHeartUpAcrossARestart) {
  Collect(1);
  // One short of the 15 that level 1 takes, so even the smallest gain levels up: 14 + 10 - 15
  // leaves 9.
  ChangeSave("UPDATE NewCats SET DearExp = 14");
  Visit();
  const Vec2 house = Named("House").Position();
  Stroke("Cheese");

  const int gained = Box().GetUserAction(UserActionID::DearExps);
  EXPECT_THAT(gained, testing::AnyOf(10, 20, 40));
  EXPECT_EQ(Named("House").Position(), house);
  EXPECT_TRUE(Named("Pang").IsActive());
  EXPECT_THAT(TakeSounds(), Contains(HasSubstr(SoundCode::SFX_34)));
  // The heart is used up by now. Had this stroke counted, the experience checked at the end would
  // exceed the first gain.
  Stroke("Cheese");
  Wait(1.3F);
  EXPECT_THAT(HeartCats(), IsEmpty());

  RestartAndVisit();
  EXPECT_THAT(HeartCats(), IsEmpty());
  EXPECT_EQ(Cheese().DearLv, 2);
  EXPECT_EQ(Cheese().DearExp, 14 + gained - 15);
}

TEST_F(HeartsTest, AShortStrokeDrainsAwayAndTheNextBeginsEmpty) {
  Collect(1);
  Visit();
  Stroke("Cheese", 8);
  EXPECT_TRUE(Named("Gauge").IsActive());
  EXPECT_NEAR(The<Image>("Fill").fillAmount, 0.64F, 0.08F);
  // Eight rubs fill about 8 / 13 = 0.62 of the gauge. Sixteen in a row would fill it, so the zero
  // experience below shows that the second stroke did not carry on from the first.
  Stroke("Cheese", 8);
  Wait(2.5F);
  EXPECT_TRUE(Named("Normal").IsActive());
  EXPECT_FALSE(Named("Gauge").IsActive());
  EXPECT_EQ(Cheese().DearExp, 0);
}

TEST_F(HeartsTest, TwoFingersDoNotStroke) {
  Collect(1);
  Visit();
  Down(Cat("Cheese").Position(), 1);
  // Thirty rubs are more than twice what one finger needs, yet the resting finger 1 makes them
  // count for nothing.
  Stroke("Cheese", 30);
  Up(1);
  EXPECT_EQ(Box().GetUserAction(UserActionID::DearExps), 0);
  Stroke("Cheese");
  EXPECT_GT(Box().GetUserAction(UserActionID::DearExps), 0);
}

TEST_F(HeartsTest, AStrokeThatCannotBeStoredWholeStoresNothingAndKeepsTheHeart) {
  Collect(1);
  Visit();
  // Marking the heart as used now fails, and the level, experience and tally have to be undone
  // with it.
  ChangeSave("CREATE TRIGGER Full BEFORE UPDATE ON DearCats BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  Stroke("Cheese");
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  EXPECT_EQ(Cheese().DearLv, 1);
  EXPECT_EQ(Cheese().DearExp, 0);
  EXPECT_EQ(Box().GetUserAction(UserActionID::DearExps), 0);

  ChangeSave("DROP TRIGGER Full");
  Wait(2);
  Stroke("Cheese");
  EXPECT_GT(Box().GetUserAction(UserActionID::DearExps), 0);
}

TEST_F(HeartsTest, EveryFiveCatsBringAHeart) {
  // One heart for every five cats, rounded down, but at least one as soon as any cat is home: 9
  // gives 1, 12 gives 2. The counts must rise, because Collect never takes a cat away.
  for (const auto& [cats, hearts] : {std::pair{0, 0}, {1, 1}, {9, 1}, {12, 2}, {36, 7}}) {
    ChangeSave("DELETE FROM DearCats");
    Collect(cats);
    Visit();
    EXPECT_THAT(HeartCats(), SizeIs(hearts)) << cats << " cats";
    EXPECT_THAT(Box().GetDearCatsList(), SizeIs(hearts));
  }
}

TEST_F(HeartsTest, ARunningPeriodKeepsItsUnusedHeartsAndEndsOnTime) {
  Collect(12);
  const std::string end = DateTime::Now().AddSeconds(20).ToString();
  Box().SetDearCats(0, "Cheese", end);
  Box().SetDearCats(1, "Grey", end);
  Box().SetDearCats_Used("Cheese");
  // The first visit stores Grey in both slots.
  for (int visit = 0; visit < 2; ++visit) {
    Visit();
    EXPECT_THAT(HeartCats(), ElementsAre("Grey"));
    EXPECT_EQ(Box().GetDearCatsList().front().DearTime, end);
  }
  StepUntil([] { return HeartCats().size() == 2; }, 22);
  // Compares the times as text, which works only while their format sorts in order of time.
  EXPECT_GE(DateTime::Now().ToString(), end);
  EXPECT_EQ(Box().GetDearCatsList().front().DearTime, DateTime::Now().AddMinutes(5).ToString());
}

TEST_F(HeartsTest, APeriodThatEndedAwayFromHomeIsReplaced) {
  Collect(1);
  Box().SetDearCats(0, "Cheese", DateTime::Now().ToString());
  Box().SetDearCats_Used("Cheese");
  Visit();
  EXPECT_THAT(HeartCats(), ElementsAre("Cheese"));
}

}  // namespace
}  // namespace oona
