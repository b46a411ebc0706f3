/*
 * Follows Oona on the map after a stage is cleared: where she walks, what holds her back, and
 * which popups must be answered first. The usual path is StartOnMap, ReturnFromClear, then Press
 * on the popups, with her place read through OonaStage, which is 0 while she is between nodes.
 * EnterWhileSheWalksTo breaks off that walk by entering the next stage early, and some gift tests
 * use it to check that a gift is still offered and paid once. Payments count up from 5 catfood.
 */
#include <set>

#include "app/tov_scene_manager.h"
#include "engine/animation/animator.h"
#include "support/map_test.h"

namespace oona {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReturnFlowTest : public MapTest {
 protected:
  /// Sends Oona on from a cleared stage, and taps the next one that many steps into her walk there.
  void EnterWhileSheWalksTo(int stage, int steps = 0) const {
    Box().SetStages_Win(stage - 1);
    Global::isNextMove = true;
    Tov_SceneManager::Instance().LoadScene(Scene::Main, true);
    Wait(0.3F);
    // Her parent changes to the target node before she arrives, which tells that the walk is under
    // way. The cap of 120 steps keeps a walk that does not start from hanging the test.
    for (int step = 0; step < 120 && Named("Oona").Parent() != &Node(stage); ++step) Step();
    for (int step = 0; step < steps; ++step) Step();
    ASSERT_EQ(OonaStage(), 0);
    TapStage(stage);
    ASSERT_EQ(SceneName(), "Game");
  }
};

TEST_F(ReturnFlowTest, OonaWalksOnAfterAClearEvenWhileTheMapScrolls) {
  StartOnMap("", 5);
  Box().SetStages_Win(6);
  Global::isNextMove = true;
  Tov_SceneManager::Instance().LoadScene(Scene::Main, true);
  Wait(0.3F);
  for (int step = 0; step < 120 && Named("Oona").Parent() != &Node(7); ++step) Step();
  ASSERT_EQ(OonaStage(), 0);
  Drag({100, 600}, {100, 1000}, 0.1F);
  Wait(1);

  EXPECT_EQ(OonaStage(), 7);
  EXPECT_EQ(Global::currentStageID, 7);
  EXPECT_EQ(BoardOf(6), "ClearBoard");
  EXPECT_EQ(BoardOf(7), "PlayBoard");
  EXPECT_FALSE(Global::isNextMove);
}

TEST_F(ReturnFlowTest, SheWaitsBeforeABlockedStageAndStaysOnTheLastOne) {
  StartOnMap("UPDATE NewStage SET Ads = 1 WHERE StageID = 12", 10);
  ReturnFromClear(11);
  EXPECT_EQ(OonaStage(), 11);
  EXPECT_TRUE(The<Animator>("Oona").IsPlaying("RollFeet"));

  Box().SetStages_AdsComplete(12);
  ReturnFromClear(12);
  EXPECT_EQ(OonaStage(), 12);
  EnterMap();
  EXPECT_EQ(OonaStage(), 12);
}

TEST_F(ReturnFlowTest, ClearingASkippedStageLaterDoesNotCarryHerPastHerOwn) {
  StartOnMap();
  // The skip already lets her stand on stage 2. Clearing stage 1 afterwards asks for a move again,
  // which must end on 2 and not on 3.
  Box().SetStages_WinToSkip(1);
  EnterMap();
  ReturnFromClear(1);
  EXPECT_EQ(OonaStage(), 2);
}

TEST_F(ReturnFlowTest, AStageEnteredBeforeSheGotThereDoesNotLeaveHerBehind) {
  StartOnMap();
  EnterWhileSheWalksTo(2);
  ReturnFromClear(2);
  EXPECT_EQ(OonaStage(), 3);
}

TEST_F(ReturnFlowTest, TheMicrophoneIsAskedForAtFirstAndAgainAfterStageSeven) {
  host->system.grantsPermissions = false;
  StartOnMap();
  // The second number is the running total of requests: one by stage 6, a second after stage 7 and
  // none added after stage 8.
  for (const auto& [cleared, requests] : {std::pair{6, 1}, {7, 2}, {8, 2}}) {
    Global::firstClearStageID = cleared;
    EnterMap();
    EXPECT_EQ(host->system.requestedPermissions.size(), requests) << cleared;
  }
}

TEST_F(ReturnFlowTest, HerIdlingAlwaysComesBackToTheFirstState) {
  StartOnMap();
  std::string states;
  for (int step = 0; step < 60 * 90; ++step) {
    Step();
    for (const char id : {'1', '2', '3'}) {
      // Adds a state just when it differs from the last one, so staying in Normal1 adds nothing.
      // States 1, 2, 1, 3 give "1213", which matches below; going from 2 straight to 3 gives
      // "123", which does not.
      if (The<Animator>("Oona").IsPlaying(std::string("Normal") + id) && !states.ends_with(id)) states += id;
    }
  }
  EXPECT_THAT(states, testing::MatchesRegex("(1[23])+1?"));
  EXPECT_EQ(std::set(states.begin(), states.end()).size(), 3);
}

struct ReviewCase {
  const char* first;
  const char* secondPopup;
  const char* second;
  // Held by address, so the string is read when the test runs and not when the cases are built.
  // Null means that no link is opened.
  const std::string* link;
};

class ReviewTest : public MapTest, public testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewTest, TheWalkFollowsTheLastAnswer) {
  const ReviewCase& answers = GetParam();
  StartOnMap("UPDATE NewStage SET Review = 1", 1);
  Global::isReviewOn = true;
  ReturnFromClear(2);
  EXPECT_THAT(OpenPopups(), ElementsAre("ReviewPop1"));
  Press(answers.first);
  EXPECT_THAT(OpenPopups(), ElementsAre(answers.secondPopup));
  EXPECT_EQ(OonaStage(), 2);
  Press(answers.second);

  EXPECT_EQ(OonaStage(), 3);
  EXPECT_EQ(Row(2).Review, 0);
  // Stage 9 stands for the stages not yet cleared: following a link stops the question for them as
  // well, while declining clears the flag of stage 2 and leaves theirs.
  EXPECT_EQ(Row(9).Review, answers.link ? 0 : 1);
  EXPECT_EQ(TakeLinks(), answers.link ? std::vector{*answers.link} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Answers, ReviewTest,
                         testing::Values(ReviewCase{"Left", "ReviewPop2", "Left", &Global::MARKET_URL},
                                         ReviewCase{"Left", "ReviewPop2", "Right", nullptr},
                                         ReviewCase{"Right", "ReviewPop3", "Left", &Global::REVIEW_URL},
                                         ReviewCase{"Right", "ReviewPop3", "Right", nullptr}),
                         [](const auto& info) { return std::string(info.param.first) + info.param.second; });

TEST_F(ReturnFlowTest, AReviewAfterTheLastStageIsAboutThatStage) {
  StartOnMap("UPDATE NewStage SET Review = 1", 11);
  Global::isReviewOn = true;
  ReturnFromClear(12);
  EXPECT_EQ(OonaStage(), 12);
  Press("Right");
  Press("Right");
  EXPECT_EQ(Row(12).Review, 0);
  EXPECT_EQ(OonaStage(), 12);
}

class GiftTest : public ReturnFlowTest {
 protected:
  void ReachGift(const std::string& key) {
    // The key is pasted into the SQL as it is, so it must not hold a quote.
    StartOnMap("UPDATE NewStage SET Gift = '" + key + "' WHERE StageID = 2");
    EXPECT_THAT(MarksOf(2), ElementsAre("StageGift"));
    ReturnFromClear(1);
  }
};

TEST_F(GiftTest, AnAcceptedGiftPaysOnceHoweverOftenItIsPressed) {
  ReachGift("Tov_Store");
  // Accept, refuse and accept follow each other quickly; one link and one payment, from 5 to 6,
  // must come of it.
  Tap("Left");
  Tap("Right");
  Press("Left");
  EXPECT_THAT(TakeLinks(), ElementsAre(Global::TOV_STORE_URL));
  EXPECT_THAT(OpenPopups(), ElementsAre("GiftPop"));
  EXPECT_EQ(Catfood(), 6);
  EXPECT_EQ(CatfoodShown(), "6");
  EXPECT_THAT(MarksOf(2), IsEmpty());

  Press("Done");
  EXPECT_THAT(OpenPopups(), IsEmpty());
  EXPECT_EQ(OonaStage(), 2);
}

TEST_F(GiftTest, AGiftWaitsForAnAnswerAndARefusedOneIsGone) {
  ReachGift("Brisklane");
  EnterMap();
  EXPECT_THAT(OpenPopups(), ElementsAre("GiftEventPop"));
  Press("Right");
  EXPECT_THAT(MarksOf(2), IsEmpty());
  EnterMap();
  EXPECT_THAT(OpenPopups(), IsEmpty());
  EXPECT_THAT(TakeLinks(), IsEmpty());
  EXPECT_EQ(Catfood(), 5);
}

TEST_F(GiftTest, AGiftThatCannotBeMarkedAsTakenIsNotPaid) {
  ReachGift("Brisklane");
  // Installed after ReachGift, which still has to store a win. From here each update of Stages
  // fails, so a payment made without marking the gift as taken would show up as 6.
  Box().Database().Execute("CREATE TRIGGER full BEFORE UPDATE ON Stages BEGIN SELECT RAISE(ABORT, 'full'); END");
  Press("Left");
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_EQ(Catfood(), 5);
  EXPECT_THAT(OpenPopups(), IsEmpty());
}

struct OnTheWayCase {
  const char* name;
  /// Into her walk to stage 2, whose gift is not answered yet.
  int steps;
  const char* contentSql;
  /// Where she stands once back.
  int stage;
};

class GiftOnTheWayTest : public GiftTest, public testing::WithParamInterface<OnTheWayCase> {};

// Entering stage 2 cuts her walk short, so its gift is still unanswered when she returns from
// clearing it. She goes on to 3, or stays on 2 if 3 is blocked, and answering the offer there must
// not move her.
TEST_P(GiftOnTheWayTest, AStageEnteredBeforeItsGiftWasAnsweredStillOffersItOnce) {
  const OnTheWayCase& entry = GetParam();
  StartOnMap(std::string("UPDATE NewStage SET Gift = 'Insta_Oona' WHERE StageID = 2;") + entry.contentSql);
  EnterWhileSheWalksTo(2, entry.steps);
  ReturnFromClear(2);
  EXPECT_THAT(OpenPopups(), ElementsAre("GiftEventPop"));
  EXPECT_EQ(OonaStage(), entry.stage);

  Press("Left");
  EXPECT_THAT(OpenPopups(), ElementsAre("GiftPop"));
  EXPECT_EQ(Catfood(), 6);
  EXPECT_THAT(MarksOf(2), IsEmpty());
  Press("Done");
  EXPECT_THAT(OpenPopups(), IsEmpty());
  EXPECT_EQ(OonaStage(), entry.stage);
}

// In her last steps she arrives while the map is being left.
INSTANTIATE_TEST_SUITE_P(Each, GiftOnTheWayTest,
                         testing::Values(OnTheWayCase{"AtTheStart", 0, "", 3}, OnTheWayCase{"AtTheEnd", 12, "", 3},
                                         OnTheWayCase{"BeforeABlockedStage", 12,
                                                      "UPDATE NewStage SET Ads = 1 WHERE StageID = 3", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stage 2 is entered before she gets there, so both its gift and stage 3's, where she stands once back,
// wait for an answer.
TEST_F(GiftTest, TwoNeighbouringGiftsAreEachOfferedAndPaidOnce) {
  StartOnMap("UPDATE NewStage SET Gift = 'Insta_Oona' WHERE StageID IN (2, 3)");
  EnterWhileSheWalksTo(2);
  ReturnFromClear(2);
  EXPECT_THAT(OpenPopups(), ElementsAre("GiftEventPop", "GiftEventPop"));

  Press("Left");
  Wait(1);
  EXPECT_EQ(Catfood(), 6);
  // Closes the receipt of the first gift and leaves the other offer open, so the total climbs from
  // 5 to 6 and then 7.
  Press("Done");
  EXPECT_THAT(OpenPopups(), ElementsAre("GiftEventPop"));
  Press("Left");
  Wait(1);
  Press("Done");
  EXPECT_THAT(OpenPopups(), IsEmpty());
  EXPECT_EQ(Catfood(), 7);
  EXPECT_EQ(CatfoodShown(), "7");
  EXPECT_THAT(MarksOf(3), IsEmpty());
  EXPECT_EQ(OonaStage(), 3);
}

TEST_F(GiftTest, AGiftTakenMeanwhileIsNotPaidAgain) {
  ReachGift("Brisklane");
  // Marks the gift as taken behind the open popup, so accepting it finds nothing left to pay.
  Box().SetStages_Gift(2);
  Press("Left");
  Wait(1);
  EXPECT_EQ(Catfood(), 5);
  EXPECT_THAT(OpenPopups(), IsEmpty());
  EXPECT_THAT(MarksOf(2), IsEmpty());
}

TEST_F(GiftTest, AnUnknownGiftDoesNotStandInTheWay) {
  // A popup for a key the game does not know would swallow the tap on stage 2.
  ReachGift("Nobody");
  TapStage(2);
  EXPECT_EQ(SceneName(), "Game");
}

}  // namespace
}  // namespace oona
