/*
 * Checks the home scene itself: which cats are shown, which pose each takes, the album mode, the
 * wandering grandmother and the thumbnails. Most tests enter the scene, tap something, let game
 * time pass and then look at visibility, animator states or sprites. Where the scene varies from
 * visit to visit or over time, they look repeatedly and gather what they saw in a set.
 */
#include <set>

#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "meta/home/home_cat_setter.h"
#include "meta/home/home_test.h"

namespace oona {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(HomeTest, OnlyCollectedCatsShowAndAnswerATap) {
  Collect(2);
  Visit();
  EXPECT_EQ(Named("Plate").FindDescendant("Count")->Require<Text>().text, "<size=57>2<size=45> / <size=57>36");
  EXPECT_TRUE(IsShown("Grey"));
  EXPECT_FALSE(IsShown("Black"));

  // Empties the sound journal, so that sounds from entering the scene are not taken for an answer
  // to the tap.
  TakeSounds();
  Tap(Cat("Black"));
  EXPECT_THAT(TakeSounds(), IsEmpty());
  Tap(Cat("Grey"));
  EXPECT_THAT(TakeSounds(), Contains(HasSubstr("14. ")));

  Tap("Exit");
  StepUntil([] { return CountOf("MainScene") == 1; });
  // The hub must let go of the manager together with its scene, or later code would find one that
  // no longer belongs to anything on screen.
  EXPECT_FALSE(Hub().homeMgr);
}

TEST_F(HomeTest, LaterVisitsShowOneOfTheLearnedActionsInItsPlace) {
  Collect(1);
  ChangeSave("UPDATE NewCats SET DearLv = 2");
  Box().AddHavings(HaveID::Coin, 100);
  Visit();
  Tap("CatBox");
  Wait(1);
  Tap(*Named("CatBoxPop").FindDescendant("Cheese"));
  Wait(1);
  Tap("BtnLearn");

  RestartAndVisit();
  std::set<int> seen;
  for (int visit = 0; visit < 12; ++visit) {
    Visit();
    // Goes through every action of the cat and skips those not playing, so the position is
    // compared with that of the very action on show. Action 1 plays the state "Action", action 2
    // "Action2".
    for (const CatIdleData& idle : DBManager::Instance().GetCatIdleDataList("Cheese")) {
      const std::string state = idle.IdleID == 1 ? "Action" : fmt::format("Action{}", idle.IdleID);
      if (!Cat("Cheese").Require<Animator>().IsPlaying(state)) continue;
      seen.insert(idle.IdleID);
      EXPECT_EQ(Cat("Cheese").AnchoredPosition(), Vec2(idle.PosX, idle.PosY));
    }
  }
  // The set is sorted and free of repeats. It proves that both learned actions turned up within
  // the visits and that an unlearned one never did.
  EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(HomeTest, EveryCatHasActionsAndNoneCanMeetAnotherCat) {
  std::vector<std::pair<std::string, Rect>> frames;
  for (const NewCats& cat : Box().GetNewCats_ListAll()) {
    const std::vector<CatIdleData> poses = DBManager::Instance().GetCatIdleDataList(cat.CatID);
    EXPECT_GE(poses.size(), 3) << cat.CatID;
    for (const CatIdleData& pose : poses) {
      const Vec2 middle(pose.PosX, pose.PosY);
      const Vec2 half = Vec2(pose.Width, pose.Height) / 2.0F;
      const Rect frame{middle - half, middle + half};
      // Compares with the frames gathered so far, which covers each pair once. Frames of the same
      // cat may overlap, since it takes one pose at a time.
      for (const auto& [other, taken] : frames) {
        EXPECT_TRUE(other == cat.CatID || !frame.Overlaps(taken)) << cat.CatID << " meets " << other;
      }
      frames.emplace_back(cat.CatID, frame);
    }
  }
}

TEST_F(HomeTest, AlbumModeShowsSilhouettesUntilItIsClosedOrRunsOut) {
  Visit();
  for (const bool isClosedByHand : {true, false}) {
    // PhotoClose enters the mode and PhotoOpen leaves it, contrary to what the names suggest.
    Tap("PhotoClose");
    Wait(1);
    EXPECT_TRUE(IsShown("Black"));
    EXPECT_LT(Cat("Black").FindDescendant("Body")->Require<Image>().color.r, 0.1F);
    EXPECT_EQ(CountOf("Exit") + CountOf("CatBox"), 0);

    // Left alone, the mode has to end by itself within these 30 seconds. The step after it lets
    // the scene settle before it is examined.
    isClosedByHand ? Tap("PhotoOpen") : Wait(30);
    Step();
    EXPECT_FALSE(IsShown("Black"));
    EXPECT_EQ(CountOf("PhotoFrame"), 0);
    EXPECT_EQ(CountOf("Exit") + CountOf("CatBox"), 2);
  }
}

TEST_F(HomeTest, TheGrandmotherMovesOnAndIsNeverInTwoPlaces) {
  Visit();
  std::set<std::string> places;
  // Looks every 2 seconds for 300 seconds of game time, long enough for each place to have its
  // turn. A figure counts as present only while it plays FadeIn.
  for (int look = 0; look < 150; ++look) {
    Wait(2);
    int present = 0;
    for (const SceneObject* figure : Named("Grandmas").Children()) {
      if (!figure->Require<Animator>().IsPlaying("FadeIn")) continue;
      ++present;
      places.insert(figure->Name());
    }
    ASSERT_LE(present, 1);
  }
  EXPECT_EQ(places.size(), Named("Grandmas").Children().size());
}

TEST_F(HomeTest, AThumbnailIsAStillThatPlaysOnceWhenTapped) {
  SceneObject& thumb = Spawn("use: Prefabs/Home/Grey");
  thumb.Require<HomeCatSetter>().InitThumb(DBManager::Instance().GetCatIdleData("Grey", "2").value());
  const auto pose = [&] { return thumb.FindDescendant("Body")->Require<Image>().sprite; };
  Wait(1);
  // Taken after a second of waiting, so it is the resting picture. The tap must change it, and 4.6
  // seconds later it must be back.
  const Sprite still = pose();
  EXPECT_TRUE(thumb.FindDescendant("Toy")->IsActiveInHierarchy());

  Tap(thumb);
  Wait(1);
  EXPECT_NE(pose(), still);
  Wait(3.6F);
  EXPECT_EQ(pose(), still);
}

}  // namespace
}  // namespace oona
