/*
 * Taps stage nodes and checks what an entry costs and stores: the game bound to the stage, the
 * tries spent, the catfood paid, and the popup shown instead when something is lacking. Results
 * are read from the stored rows through Row and Box, or from the Global values handed to the game.
 * SQL triggers that abort updates play the part of a failing store, to show that a change is made
 * whole or not at all.
 */
#include "engine/animation/animator.h"
#include "engine/ui/input.h"
#include "support/map_test.h"

namespace oona {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using StageEntryTest = MapTest;

TEST_F(StageEntryTest, ANewPlayerSeesThePrologueOnceAndStandsOnStageOne) {
  Start();
  Wait(2);
  ASSERT_THAT(OpenPopups(), ElementsAre("ProloguePop"));
  // Ends as soon as the popup closes; the cap of 12 stops a prologue that does not end.
  for (int page = 0; page < 12 && !OpenPopups().empty(); ++page) Press("Next");
  EXPECT_EQ(OonaStage(), 1);
  EXPECT_EQ(BoardOf(1), "PlayBoard");
  EXPECT_EQ(CatfoodShown(), "5");
  EnterMap();
  EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(StageEntryTest, ATapBindsTheFixedGameAndHandsTheStageOver) {
  StartOnMap();
  TapStage(2);
  EXPECT_EQ(SceneName(), "Main") << "its parent is not passed";

  // Drops the earlier entries, so the StageStart found below comes from this tap.
  host->journal.Take();
  TapStage(1);
  EXPECT_EQ(SceneName(), "Game");
  EXPECT_EQ(Global::currentGameID, 101);
  EXPECT_EQ(Global::currentStageData->GameID, 101);
  EXPECT_EQ(Box().GetGames_GameTry(101), 1);
  EXPECT_FALSE(Global::isReplay);
  EXPECT_THAT(host->journal.TakeNames("analytics"), Contains("StageStart"));
}

TEST_F(StageEntryTest, AWonStageIsAReplayAndASkippedOneIsNotButOpensTheNext) {
  StartOnMap("", 1);
  Box().SetStages_WinToSkip(2);
  // Stage 3 shows that a skipped parent counts as passed. Stage 2 was skipped and not won, so
  // entering it is no replay, unlike stage 1.
  for (const int stage : {3, 2, 1}) {
    EnterMap();
    TapStage(stage);
    EXPECT_EQ(Global::currentGameID, 100 + stage);
    EXPECT_EQ(Global::isReplay, stage == 1);
  }
}

TEST_F(StageEntryTest, APoolHandsOutEachGameOnceAndForGood) {
  StartOnMap("UPDATE NewStage SET FixedGame = 0, Lv = 2", 2);
  for (const int stage : {1, 2, 1}) {
    TapStage(stage);
    EXPECT_EQ(Global::currentGameID, Row(stage).GameID);
    EnterMap();
  }
  // Either order of drawing is right, so the sum is checked: 201 + 202 = 403.
  EXPECT_EQ(Row(1).GameID + Row(2).GameID, 201 + 202);
  EXPECT_EQ(Box().GetGames_GameTry(Row(1).GameID), 2);
  TapStage(3);
  EXPECT_EQ(SceneName(), "Main") << "the pool is dry";
}

TEST_F(StageEntryTest, AGameIsBoundBothWaysOrNotAtAll) {
  StartOnMap("UPDATE NewStage SET FixedGame = 0, Lv = 2 WHERE StageID = 1");
  Box().Database().Execute("CREATE TRIGGER full BEFORE UPDATE ON Stages BEGIN SELECT RAISE(ABORT, 'full'); END");
  TapStage(1);
  EXPECT_FALSE(TakeErrors().empty());
  // Both games of level 2 are still free, so no game stays marked as used when the stage row
  // cannot be written.
  EXPECT_EQ(Box().GetGames_List_Frees(2).size(), 2);
}

TEST_F(StageEntryTest, TwoFingersEnterOneStage) {
  StartOnMap("UPDATE NewStage SET Retry = 3", 1);
  Down(Node(1), 0);
  Down(Node(2), 1);
  for (const int finger : {0, 1}) {
    // Both releases are queued with no step between them. Stages 1 and 2 are open with 3 tries
    // each, so entering one leaves 3 + 2 = 5, and entering both would leave 4.
    Input::Get().QueueTouch({finger, TouchPhase::Ended, Node(finger + 1).Position()});
  }
  Wait(1);
  EXPECT_EQ(Row(1).Retry + Row(2).Retry, 5);
}

TEST_F(StageEntryTest, EachEntrySpendsATryUntilARefillIsOffered) {
  StartOnMap("UPDATE NewStage SET Retry = 1");
  TapStage(1);
  EXPECT_EQ(Row(1).Retry, 0);
  EnterMap();
  TapStage(1);
  EXPECT_THAT(OpenPopups(), ElementsAre("ChargeRetryPop"));
  // Still 1, so the second tap started no game.
  EXPECT_EQ(Box().GetGames_GameTry(101), 1);
}

TEST_F(StageEntryTest, ComingSoonIsAnnouncedOnlyAfterAClear) {
  StartOnMap("", 11);
  Box().SetStages_WinToSkip(12);
  TapStage(13);
  EXPECT_THAT(OpenPopups(), IsEmpty());
  Box().SetStages_Win(12);
  TapStage(13);
  EXPECT_THAT(OpenPopups(), ElementsAre("ComingSoonPop"));
  Press("Done");
  EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(StageEntryTest, TheTestFieldPlaysAnyGameOnAnyUsableStage) {
  // Set before the map loads, so that the InputStage field is there to type into.
  Global::isSelectableStage = true;
  StartOnMap();
  Tap("InputStage");
  TypeText("202");
  TapStage(3);
  EXPECT_EQ(SceneName(), "Game");
  EXPECT_EQ(Global::currentGameID, 202);
  EXPECT_EQ(Row(3).GameID, 202);
}

class BlockedStageTest : public MapTest {
 protected:
  void SetUp() override { StartOnMap("UPDATE NewStage SET Ads = 1, ObjImg = 'Block4' WHERE StageID = 2", 1); }

  static void ExpectUnlocked(int catfood) {
    EXPECT_EQ(Row(2).Ads, 0);
    EXPECT_EQ(Catfood(), catfood);
    EXPECT_EQ(OonaStage(), 2);
    EXPECT_THAT(MarksOf(2), IsEmpty());
    EXPECT_FALSE(Node(2).FindDescendant("Block")->IsActive());
  }
};

TEST_F(BlockedStageTest, TheLastTinClearsTheWayAndASecondTapEnters) {
  EXPECT_EQ(OonaStage(), 1);
  EXPECT_TRUE(The<Animator>("Oona").IsPlaying("RollFeet"));
  // Leaves one of the 5 tins, so the unlock brings the count to 0.
  Box().AddHavings(HaveID::Catfood, -4);
  Press("2/Marks/MarkObj");
  Press("BtnUseCatfood");
  ExpectUnlocked(0);
  EXPECT_EQ(CatfoodShown(), "0");
  TapStage(2);
  EXPECT_EQ(SceneName(), "Game");
}

TEST_F(BlockedStageTest, AnUnlockThatCannotBeStoredCostsNothing) {
  Box().Database().Execute("CREATE TRIGGER full BEFORE UPDATE ON Stages BEGIN SELECT RAISE(ABORT, 'full'); END");
  TapStage(2);
  Press("BtnUseCatfood");
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_EQ(Catfood(), 5);
  EXPECT_EQ(OonaStage(), 1);
}

TEST_F(BlockedStageTest, WithoutCatfoodOnlyAWatchedAdDoes) {
  Box().AddHavings(HaveID::Catfood, -5);
  TapStage(2);
  // With no catfood this press unlocks nothing. A closed ad keeps the block and the popup; a
  // rewarded one lifts the block.
  Press("BtnUseCatfood");
  host->ads.outcome = HeadlessAds::Outcome::Close;
  Press("BtnAdsFree");
  EXPECT_EQ(Row(2).Ads, 1);
  EXPECT_THAT(OpenPopups(), ElementsAre("BlockedStagePop"));

  host->ads.outcome = HeadlessAds::Outcome::Reward;
  Press("BtnAdsFree");
  ExpectUnlocked(0);
}

}  // namespace
}  // namespace oona
