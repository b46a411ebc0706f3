/*
 * Follows a stage from its answer to what the player gets: popups, IQ, coins, catfood, cats and
 * tries. Each case enters a stage built from a few objects, changes the rules or the save with
 * SQL, answers and then reads both the popups and the stored values. A first clear is worth 3 IQ
 * and 20 coins, and the expected totals build on that. Several cases press twice, come back to the
 * stage or let a write fail, to show that nothing is paid or charged twice or by halves.
 */
#include "engine/scene/scenes.h"
#include "support/stage_test.h"

namespace oona {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Under game 14's rules the first clears and the second fails.
constexpr const char* kAnswers = R"(
    {name: Answer17, at: [-300, 0], size: 200, Image: {}, ActionObj: {isFixedObj: true}},
    {name: Wrong, at: [300, 0], size: 200, Image: {}, ActionObj: {isFixedObj: true}})";

// The catfood figures below start from 5: a skip for 3 leaves 2, a refill for 1 leaves 4.
class StageOutcome : public StageTest {
 protected:
  void Answer(const char* name) const {
    Tap(name);
    // The result comes up with a delay, so the popups can be read only after this wait.
    Wait(2.2F);
  }
  static int Have(HaveID id) { return Box().GetHavings(id); }
  static std::string CatfoodShown() { return TextOf(*Named("CatFood").FindDescendant("Count")); }
};

TEST_F(StageOutcome, AFirstClearPaysThroughTheWholeChainAndAReplayPaysNothing) {
  Enter(14, kAnswers, R"(
      UPDATE NewStage SET Rescue = 'Grey', Retry = 3, Review = 1;
      INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (14, 2, 0);
      INSERT INTO TalkClear_kr (GameID, Text) VALUES (14, 'one'), (14, 'two');)");
  // Uses up one of the three tries, so that finding 3 again later proves that the clear refilled
  // them.
  Box().UseStages_Retry(1);
  Answer("Answer17");
  for (const auto& [popup, button] : {std::pair{"ClearTalkPop", "NextPage"},
                                      {"ClearTalkPop", "NextPage"},
                                      {"RescuePop", "BtnDone"},
                                      {"IQBonusPop", "BtnDone"}}) {
    // One popup is open at a time, and its button brings the next: two pages of talk, the cat,
    // then the bonus.
    ASSERT_THAT(OpenPopups(), ElementsAre(popup));
    Press(button);
  }
  EXPECT_EQ(Named("Panel").Size().y, 1514);
  EXPECT_TRUE(Box().IsExistNewCats("Grey"));
  EXPECT_EQ(Box().GetStages_Retry(1), 3);
  EXPECT_EQ(Box().GetUserAction(UserActionID::Challenges), 1);
  EXPECT_THAT(TakeAnalytics(), Contains("CatCollect(Grey)"));
  Tap("BtnNextLv");
  EXPECT_TRUE(Global::isNextMove && Global::isReviewOn);
  StepUntil([] { return Scenes::Get().ActiveName() == "MainScene"; });

  // The stage is now cleared. The talk comes again, but it leads straight to CorrectPop, without
  // cat or bonus and with a lower panel.
  EnterAgain();
  Answer("Answer17");
  Press("NextPage");
  Press("NextPage");
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop"));
  EXPECT_EQ(Named("Panel").Size().y, 1008);
  Press("BtnBonusGame");
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop"));
  // 3 for the clear and 2 for the challenge, all from the first visit.
  EXPECT_EQ(Have(HaveID::IQ), 5);
  EXPECT_EQ(Have(HaveID::Coin), 20);
}

// One row of the table: what the stage says, what the game says, and which cats may come. An empty
// list means that none does.
struct RescueCase {
  const char* rescue;
  const char* ifCat;
  std::vector<std::string> oneOf;

  // GoogleTest finds this by its name and uses it to print the case when it fails.
  friend void PrintTo(const RescueCase& c, std::ostream* out) { *out << c.rescue << " with " << c.ifCat; }
};

class Rescues : public StageOutcome, public ::testing::WithParamInterface<RescueCase> {};

TEST_P(Rescues, TheStageOrTheGameNamesTheCatOrOneIsDrawn) {
  const auto& [rescue, ifCat, oneOf] = GetParam();
  Enter(14, kAnswers,
        fmt::format("UPDATE NewStage SET Rescue = '{}'; UPDATE GameState SET IfCat = '{}'", rescue, ifCat));
  // Cheese already lives at home. A stage that names it therefore has to draw one of the others,
  // and the game's King does not step in.
  Box().SetNewCats_Home("Cheese");
  Answer("Answer17");
  const auto home = Box().GetNewCats_List_InHome();
  // Cheese is counted too: one cat at home means nobody came, two means a rescue, with the
  // newcomer last.
  ASSERT_EQ(home.size(), oneOf.empty() ? 1U : 2U);
  EXPECT_TRUE(oneOf.empty() || std::ranges::count(oneOf, home.back().CatID) == 1) << home.back().CatID;
}

// In order: no cat despite the space before the x, the cat the game names, a draw because the game
// names none, and a draw because the named cat is already home. The cases are called by their
// index, since a test name cannot hold a space.
INSTANTIATE_TEST_SUITE_P(Stage, Rescues,
                         ::testing::Values(RescueCase{" x", "Grey", {}}, RescueCase{"o", "King", {"King"}},
                                           RescueCase{"o", "x", {"Grey", "Black"}},
                                           RescueCase{"Cheese", "King", {"Grey", "Black"}}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(StageOutcome, TheFirstChallengeThatHoldsPays) {
  // The rows are tried in order. 90 sets no limit and does not count, 80 allows one try but the
  // restart makes two, 70 allows 3 seconds but the wait uses them up, and 60 allows no action. 50
  // fits with two tries, nine seconds and one action; 40 would fit too but comes later.
  Enter(14, kAnswers, R"(INSERT INTO GameChallenge (GameID, BonusIQ, BestTry, BestTime, BestAction) VALUES
      (14, 90, -1, -1, -1), (14, 80, 1, -1, -1), (14, 70, 2, 3, -1), (14, 60, -1, -1, 0), (14, 50, 2, 9, 1), (14, 40, 9, -1, -1))");
  Press("BtnRestart");
  Wait(3);
  Answer("Answer17");
  EXPECT_EQ(Have(HaveID::IQ), 3 + 50);
}

TEST_F(StageOutcome, OnlyTheFirstResultOfAVisitCounts) {
  // In game 35 the clip clears, twice here, and the object timer and the stage's clock fail.
  Enter(35,
        R"({name: BallAndDogAni, PlayAction: {}, Animator: {Start: {events: {0.2: Result, 0.3: [Result, ScreenFree]}}}},
               {ObjectTimer: {startTime: 1, timeLines: ., isTimerResult: true}, ObjectTimerItem: {}})",
        "UPDATE GameState SET Timer = 1");
  // Long enough for the clip's events at 0.2 and 0.3 seconds as well as for both timers of one
  // second.
  Wait(5);
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop"));
  // The ScreenFree that comes with the second result must not open the screen again under the
  // popup.
  EXPECT_TRUE(Stage().IsScreenBlocked());
  EXPECT_EQ(Have(HaveID::IQ), 3);
}

TEST_F(StageOutcome, AClearThatCannotBeStoredWholePaysNothing) {
  Enter(14, kAnswers, "UPDATE NewStage SET Rescue = 'Grey'");
  // The trigger breaks the write that marks the stage as won. The cat, the IQ and the coins must
  // then be missing as well, though the player still sees CorrectPop.
  ChangeSave("CREATE TRIGGER full BEFORE UPDATE OF Win ON Stages BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
  Answer("Answer17");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("disk is full")));
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop"));
  EXPECT_THAT(Box().GetNewCats_List_InHome(), IsEmpty());
  EXPECT_EQ(Have(HaveID::IQ) + Have(HaveID::Coin), 0);
}

TEST_F(StageOutcome, RetriesUseUpTriesUntilTheyAreRefilled) {
  Enter(
      14, kAnswers,
      "UPDATE NewStage SET Retry = 1; INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (14, 'WhatAnwser', 'no')");
  Answer("Wrong");
  EXPECT_EQ(TextOf(Named("Comment")), "no");
  Press("BtnRetry");
  // The first retry has used the single try, so after this second failure the button leads to the
  // offer of a refill instead of a new round.
  Answer("Wrong");
  EXPECT_EQ(TextOf(Named("RestCount")), "0");
  Press("BtnRetry");
  Press("BtnUseCatfood");
  EXPECT_EQ(TextOf(Named("RestCount")), "1");
  EXPECT_EQ(CatfoodShown(), "<sprite=0>4");
  Press("BtnRetry");
  EXPECT_THAT(OpenPopups(), IsEmpty());
  // The first round and two retries make three tries. The press that found no try left does not
  // count, and the last round has not failed.
  EXPECT_EQ(Box().GetGames_GameTry(14), 3);
  EXPECT_EQ(Box().GetUserAction(UserActionID::Failed), 2);
}

TEST_F(StageOutcome, ASkipCostsThreeOrAnAdAndLeavesForTheMap) {
  Enter(14, kAnswers);
  for (const char* way : {"BtnUseCatfood", "BtnAdsFree"}) {
    Answer("Wrong");
    Press("BtnSkip");
    // In the first round this is the same button as the next tap, so a double tap must charge
    // once: 5 - 3 = 2. In the second, 2 is too little to pay and the ad has to do it, which leaves
    // the 2 untouched.
    Tap("BtnAdsFree" == std::string(way) ? "BtnUseCatfood" : way);  // the second time it cannot be afforded
    Tap(way);
    StepUntil([] { return Scenes::Get().ActiveName() == "MainScene"; });
    EXPECT_EQ(Box().GetStages(1).value().Win, 2);
    EXPECT_EQ(Have(HaveID::Catfood), 2);
    EnterAgain();
  }
}

TEST_F(StageOutcome, AFailedReplayOffersCatfoodForOneAd) {
  Enter(14, kAnswers);
  // Marks the stage as won before coming back, which makes the next visit a replay. There is
  // nothing to skip then.
  Box().SetStages_Win(1);
  EnterAgain();
  Answer("Wrong");
  EXPECT_FALSE(Named("BtnSkip").IsActive());
  // Eight presses in quick succession must bring the reward of a single ad, 5 + 1 = 6.
  for (int press = 0; press < 8; ++press) {
    Tap("BtnAdsCatfood");
    Wait(0.2F);
  }
  EXPECT_EQ(CatfoodShown(), "<sprite=0>6");
}

TEST_F(StageOutcome, AHintIsPaidOnceAndStaysOpenForTheVisit) {
  Enter(14, kAnswers, "INSERT INTO GameComment_Kr (GameID, Hint1, Hint2) VALUES (14, 'nudge', 'answer')");
  // Leaves 2 catfood, enough for the first hint but not for both.
  Box().AddHavings(HaveID::Catfood, -3);
  Press("BtnHint");
  // The place is read once, because the button may be gone after the first finger lifts. Both
  // fingers are down before either goes up, and a hint charged to each would leave 0 instead of 1.
  const Vec2 buy = Named("First").FindDescendant("Buy")->Position();
  host->Down(0, buy);
  host->Down(1, buy);
  host->Up(0);
  host->Up(1);
  // The 1 that is left does not buy the second hint, so the count must stay as it is until the ad
  // adds to it.
  Press("Second/Buy");
  EXPECT_EQ(CatfoodShown(), "<sprite=0>1");
  Press("BtnAds");
  Press("Second/Buy");
  EXPECT_EQ(CatfoodShown(), "<sprite=0>0");
  Press("Panel/Close");
  Press("BtnHint");
  // After closing and opening again both hints are there and neither has a price.
  EXPECT_EQ(CountOf("Hint"), 2);
  EXPECT_EQ(CountOf("Buy"), 0);
}

}  // namespace

}  // namespace oona
