/*
 * Plays the two games of chance that follow a cleared stage, hand by hand and spin by spin, and
 * checks what they show, pay and store. Clear brings a stage to its success popup with content
 * tables rewritten so that the draws are certain. The tests then pay, play and compare the open
 * popups and the player's wealth, often again after a relaunch, which proves that it was saved.
 * Other tests break the content or the save and expect that nothing is charged or shown.
 */
#include <set>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/view.h"
#include "support/stage_test.h"

namespace oona {
namespace {

using playtest::SeeOne;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

/// A stage at its success popup, with 5 Catfood, 20 coins and 3 IQ. Every round is won, and so is the prize.
class BonusGame : public StageTest {
 protected:
  void Clear(const std::string& contentSql) {
    // `contentSql` runs last, so a test can override the defaults set here, such as the win rate.
    Enter(14, "{name: Answer17, size: 200, Image: {}, ActionObj: {isFixedObj: true}}",
          "UPDATE RPSWinRate SET WinRate = 100; UPDATE Cat SET Rescued = 0;" + contentSql);
    Tap("Answer17");
    Wait(2.2F);
  }
  /// One row for each group, each as "'Item', count".
  static std::string Prizes(std::string_view game, std::string_view box = "'x', 1") {
    // With a single row in each group, the draw has only one possible result.
    return fmt::format(R"(DELETE FROM RPSResult; INSERT INTO RPSResult (ItemGroup, Item, EA, RateCode)
                          VALUES ('RPS', {}, 100), ('Box', {}, 100);)",
                       game, box);
  }
  void PayAndStart() const {
    Press("BtnBonusGame");
    Press("BtnUseCatfood");
  }
  void PlayRounds(int rounds, const char* hand = "BtnRock") const {
    for (int round = 0; round < rounds; ++round) {
      Tap(hand);
      Wait(1.4F);
    }
  }
  void AwaitPopup(const std::string& name) const {
    // The front of the list is the topmost popup.
    StepUntil([&] { return OpenPopups().front() == name; }, 20);
    Wait(0.5F);
  }
  // Makes the save refuse the table, whether a row is new or changed. The triggers' names do not
  // include the table, so a second call in the same test would clash with the first.
  void BreakWritesTo(std::string_view table) const {
    for (const char* write : {"INSERT", "UPDATE"}) {
      ChangeSave(fmt::format("CREATE TRIGGER full{0} BEFORE {0} ON {1} BEGIN SELECT RAISE(ABORT, 'disk is full'); END",
                             write, table));
    }
  }

  /// Catfood, coins, IQ and cats.
  static std::array<int, 4> Wealth() {
    return {Catfood(), Box().GetHavings(HaveID::Coin), Box().GetHavings(HaveID::IQ),
            static_cast<int>(Box().GetNewCats_List_InHome().size())};
  }
};

struct PrizeCase {
  const char* name;
  const char* game;
  const char* box;
  const char* sql;
  /// What the offer shows, and the popup that the game ends in.
  const char* offered;
  const char* popup;
  // What is left after one Catfood has been paid. Three won make 5 - 1 + 3 = 7.
  std::array<int, 4> wealth;
};

// Replaces the 0 that Clear sets, so that no special cat is left to win.
constexpr const char* kKingLocked = "UPDATE Cat SET Rescued = 9;";
constexpr const char* kBox = "'RandomBox', 1";
// A box can be offered outright or take the place of a cat that is not to be had. BoxForALockedCat
// draws 'SPCat', shows a box instead and pays its 60 coins: 20 + 60 = 80. When the box itself
// holds such a cat, it turns out empty.
constexpr PrizeCase kPrizeCases[] = {
    {"Catfood", "'Catfood', 3", "'x', 1", "", "PrizeCatfood", "OonaBonusPop", {7, 20, 3, 0}},
    {"Coins", "'Coin', 50", "'x', 1", "", "PrizeCoin", "OonaBonusPop", {4, 70, 3, 0}},
    {"Cat", "'SPCat', 1", "'x', 1", "", "SpecialCat", "RescuePop_Oona", {4, 20, 3, 1}},
    {"BoxOfCatfood", kBox, "'Catfood', 2", "", "PrizeBox", "OonaBonusPop", {6, 20, 3, 0}},
    {"BoxWithACat", kBox, "'SPCat', 1", "", "PrizeBox", "RescuePop_Oona", {4, 20, 3, 1}},
    {"BoxForALockedCat", "'SPCat', 1", "'Coin', 60", kKingLocked, "PrizeBox", "OonaBonusPop", {4, 80, 3, 0}},
    {"EmptyBox", kBox, "'X', 1", "", "PrizeBox", "RandomBoxPop", {4, 20, 3, 0}},
    {"BoxWithoutItsCat", kBox, "'SPCat', 1", kKingLocked, "PrizeBox", "RandomBoxPop", {4, 20, 3, 0}},
};

class BonusPrize : public BonusGame, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(BonusPrize, IsOfferedWonAndKept) {
  const PrizeCase& prize = GetParam();
  // The case's own SQL follows the prizes and so has the last word.
  Clear(Prizes(prize.game, prize.box) + prize.sql);
  Press("BtnBonusGame");
  EXPECT_EQ(CountOf(prize.offered), 1);
  Press("BtnUseCatfood");
  PlayRounds(5);
  // The verdict exists before it has any text, so both are awaited.
  StepUntil([] { return CountOf("Verdict") > 0 && !SeeOne("Verdict").text->empty(); });
  EXPECT_THAT(*SeeOne("Verdict").text, Not(HasSubstr("선물"))) << "the box may be empty";
  // The first button to appear is that of the last popup: a full box has none that would forfeit its prize.
  StepUntil([] { return CountOf("BtnDone") > 0; });
  Wait(0.5F);
  EXPECT_THAT(OpenPopups(), ElementsAre(prize.popup, "CorrectPop"));
  Press("BtnDone");
  Press("BtnBonusGame");
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop")) << "there is one game for each clear";

  // Wealth and counters are read after a restart, and so come from the save and not from memory.
  Relaunch();
  Boot();
  EXPECT_EQ(Wealth(), prize.wealth);
  EXPECT_EQ(Box().GetUserAction(UserActionID::MiniPlays), 1);
  EXPECT_EQ(Box().GetUserAction(UserActionID::MiniWins), 5);
}

INSTANTIATE_TEST_SUITE_P(Each, BonusPrize, ::testing::ValuesIn(kPrizeCases),
                         [](const auto& entry) { return entry.param.name; });

struct StrangePrizeCase {
  const char* name;
  const char* game;
  const char* box;
};

class StrangePrize : public BonusGame, public ::testing::WithParamInterface<StrangePrizeCase> {};

// The bonus game pays special cats, Catfood and coins, and no other item of the album's or the wheel's.
TEST_P(StrangePrize, IsWonForNothing) {
  // The names follow the order of the struct's members.
  const auto& [name, game, box] = GetParam();
  Clear(Prizes(game, box));
  PayAndStart();
  PlayRounds(5);
  // Only the success popup is left. The further two seconds would reveal a prize popup that comes
  // late.
  StepUntil([] { return OpenPopups().size() == 1; }, 20);
  Wait(2);
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop"));
  // The Catfood for the game is spent all the same, hence 4.
  EXPECT_EQ(Wealth(), (std::array{4, 20, 3, 0}));
}

constexpr StrangePrizeCase kStrangePrizeCases[] = {
    {"Cat", "'Cat', 1", "'x', 1"},
    {"IQ", "'IQ', 10", "'x', 1"},
    {"BoxWithACat", kBox, "'Cat', 1"},
    {"BoxOfIQ", kBox, "'IQ', 10"},
};

INSTANTIATE_TEST_SUITE_P(Each, StrangePrize, ::testing::ValuesIn(kStrangePrizeCases),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(BonusGame, ItsPrizePopupsShowWhatTheyAreGivenAndPayNothing) {
  Clear("");
  GameSceneManager& stage = Stage();
  // Opened directly, without a game. The wealth at the end must be untouched, which shows that the
  // popups only display and that granting happens elsewhere.
  stage.CreateOonaBonusPop("Coin", 50);
  Wait(0.5F);
  EXPECT_THAT(SeeOne("BonusCoin").text.value(), EndsWith("+50"));
  Press("BtnDone");
  stage.CreateGiftPop("IQ", 10);
  Wait(0.5F);
  EXPECT_EQ(SeeOne("Well/Count").text, "+10");
  Press("GiftPop/Panel/Done");
  stage.CreateGiftLosePop();
  stage.CreateRandomBoxPop(true);
  // Nobody presses a button for the random box. Its popup has to leave on its own and uncover the
  // one below.
  StepUntil([] { return OpenPopups().front() == "GiftLosePop"; });
  EXPECT_THAT(OpenPopups(), ElementsAre("GiftLosePop", "CorrectPop"));
  EXPECT_EQ(Wealth(), (std::array{5, 20, 3, 0}));
}

TEST_F(BonusGame, TheHandsMarksAndGaugeFollowEachRound) {
  // Rounds 2 and 5 are lost and the others won. The chance is 25 percent for each win but 0 at
  // three, so the four rounds below show 25, 25, 50 and 0, and the game is sure to end without a
  // prize.
  Clear(Prizes("'Coin', 50") + R"(UPDATE RPSWinRate SET WinRate = 0 WHERE Sequence IN (2, 5);
                                   INSERT INTO RPSWinRate (Sequence, Win, WinRate) VALUES (6, 3, 100);
                                   UPDATE RPSGiftRate SET GiftRate = iif(Win = 3, 0, Win * 25))");
  PayAndStart();
  EXPECT_FLOAT_EQ(The<Image>("Gauge").fillAmount, 0.172F);
  const struct {
    const char *hand, *imp, *mark;
    int percent;
  } rounds[] = {{"BtnRock", "ImpScissors", "Won", 25},
                {"BtnRock", "ImpPaper", "Lost", 25},
                {"BtnScissors", "ImpPaper", "Won", 50},
                {"BtnPaper", "ImpRock", "Won", 0}};
  for (int number = 1; const auto& round : rounds) {
    Tap(round.hand);
    PlayRounds(1, "BtnPaper");  // comes too soon, and plays no round of its own
    EXPECT_THAT(SeeOne("ImpHand").sprite.value(), EndsWith(round.imp));
    EXPECT_THAT(SeeOne(fmt::format("Round{}/Mark", number)).sprite.value(), EndsWith(round.mark));
    // After each round there is one mark more. The increment also moves on to the next round, so
    // this must stay the last use of `number` in that sense.
    EXPECT_EQ(CountOf("Mark"), number++);
    EXPECT_EQ(TextOf(Named("Chance")), fmt::format("선물 확률 {}%", round.percent));
    // The gauge starts at 0.172 and gains 0.00656 for each percent: 25 percent gives 0.336 and 50
    // percent gives 0.5.
    EXPECT_NEAR(The<Image>("Gauge").fillAmount, 0.172 + 0.00656 * round.percent, 1e-4);
  }

  PlayRounds(1);
  StepUntil([] { return CountOf("BtnFailDone") > 0; });
  // The hands have faded, but lie where they were, beside the button.
  for (const char* hand : {"BtnScissors", "BtnRock", "BtnPaper"}) Tap(Spot(hand).point + Vec2(0, 120));
  Wait(2);
  Press("BtnFailDone");
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop"));
  EXPECT_THAT(Wealth(), ElementsAre(4, 20, 3, 0));
  EXPECT_EQ(Box().GetUserAction(UserActionID::MiniWins), 3);
}

TEST_F(BonusGame, TheOfferKeepsItsPrizeAndIsPaidOnce) {
  // Replaces the one prize by several that differ in their number of coins. A fresh draw at each
  // look would therefore be likely to show.
  Clear(Prizes("'Coin', 1") + R"(DELETE FROM RPSResult WHERE ItemGroup = 'RPS';
      INSERT INTO RPSResult (ItemGroup, Item, EA, RateCode) SELECT 'RPS', 'Coin', DearLv, DearLv + 1 FROM CatDearLimit)");
  std::set<std::string> offered;
  for (int look = 0; look < 3; ++look) {
    Press("BtnBonusGame");
    offered.insert(TextOf(Named("PrizeCoin")));
    Press("TryRPSGamePop/Panel/Close");
  }
  // A set keeps different texts only, so a size of 1 means that all three looks showed the same
  // prize.
  EXPECT_EQ(offered.size(), 1);

  Press("BtnBonusGame");
  // Three fingers are down on both ways to pay before any is lifted. Only the first release may
  // start a game, and only one Catfood is taken.
  Down("BtnUseCatfood", 0);
  Down("BtnUseCatfood", 1);
  Down("BtnAdsFree", 2);
  for (const int finger : {0, 1, 2}) Up(finger);
  Wait(3);
  EXPECT_THAT(OpenPopups(), ElementsAre("RPSGamePop", "CorrectPop"));
  EXPECT_EQ(Catfood(), 4);
}

TEST_F(BonusGame, WithoutCatfoodOnlyAWatchedAdStartsIt) {
  Clear("");
  Box().AddHavings(HaveID::Catfood, -5);
  // Without Catfood this press must start nothing. The offer stays open for the ad button.
  PayAndStart();
  EXPECT_FLOAT_EQ(The<Text>("UseCatfood").color.a, 100 / 255.0F);
  host->ads.outcome = HeadlessAds::Outcome::Close;
  Press("BtnAdsFree");
  Wait(2);
  EXPECT_THAT(OpenPopups(), ElementsAre("TryRPSGamePop", "CorrectPop"));

  host->ads.outcome = HeadlessAds::Outcome::Reward;
  // Given so that the last check can tell an ad from a payment: the one Catfood must still be
  // there.
  Box().AddHavings(HaveID::Catfood, 1);
  Press("BtnAdsFree");
  AwaitPopup("RPSGamePop");
  EXPECT_THAT(TakeAnalytics(), IsSupersetOf({HasSubstr("AdsRewarded(Roulette)"), HasSubstr("RoulettePlay")}));
  EXPECT_EQ(Catfood(), 1);
}

TEST_F(BonusGame, IsNotSoldWhenADrawCouldFindNoPrize) {
  // The rows for the box now reach only 99, which leaves a gap that a draw could fall into. The
  // error has to come before anything is offered.
  Clear("UPDATE RPSResult SET RateCode = 99 WHERE RateCode = 100 AND ItemGroup = 'Box'");
  Press("BtnBonusGame");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Box rows")));
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop"));
}

TEST_F(BonusGame, IsNotSoldWhenARateIsMissing) {
  // A single missing combination of round and wins is enough to withhold the game, even though a
  // player might never reach it.
  Clear("DELETE FROM RPSWinRate WHERE Sequence = 4 AND Win = 2");
  Press("BtnBonusGame");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks a row")));
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop"));
}

TEST_F(BonusGame, AGameThatCannotBeStoredCostsNothing) {
  Clear("");
  BreakWritesTo("UserAction");
  PayAndStart();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("disk is full")));
  EXPECT_EQ(Catfood(), 5);
  // The failed start has not used up the one game that this clear allows.
  Press("BtnBonusGame");
  EXPECT_THAT(OpenPopups(), ElementsAre("TryRPSGamePop", "CorrectPop"));
}

TEST_F(BonusGame, APrizeThatCannotBeStoredIsNotShown) {
  Clear(Prizes("'Coin', 50"));
  PayAndStart();
  // Broken only after the start, because paying changes the player's havings too.
  BreakWritesTo("Havings");
  PlayRounds(5);
  AwaitPopup("CorrectPop");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("disk is full")));
}

// ---- The roulette

class Roulette : public BonusGame {
 protected:
  /// Every spin falls on that share; "" leaves all to the loss.
  static std::string Always(std::string_view share) {
    // Clears the shares first, so that the named one is the only one left. `share` is a column
    // name and goes into the SQL as it is.
    return "UPDATE RouletteRate SET SPCat = 0, CatfoodX2 = 0, CatfoodX1 = 0, IQX50 = 0, IQX10 = 0;" +
           (share.empty() ? "" : fmt::format("UPDATE RouletteRate SET {} = 100;", share));
  }
  void Spin(const char* payment = "BtnUseCatfood") const {
    // Opens the roulette's offer by sending its message to the stage, without a button.
    Stage().Object().Send("CreateTryRoulettePop");
    Wait(0.5F);
    Press(payment);
  }
  /// Runs until the wheel has stopped, and tells which sector's picture is nearest to the pointer.
  std::string AwaitSector() const {
    // The prefix covers both endings, GiftPop and GiftLosePop.
    StepUntil([] { return OpenPopups().front().starts_with("Gift"); }, 20);
    const auto distance = [](const SceneObject* sector) {
      return glm::distance(sector->FindDescendant("Amount")->Position(), Named("Pointer").Position());
    };
    // Compares the distance of each sector's "Amount" to the pointer and returns the name of the
    // nearest, which matches the codes in the cases below.
    return std::ranges::min(Named("Disc").Children(), {}, distance)->Name();
  }
};

struct SectorCase {
  const char* code;
  // Null for the loss, which shows no amount.
  const char* shown;
  std::array<int, 4> wealth;
};

class RouletteSector : public Roulette, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(RouletteSector, IsGrantedAtOnceAndTheWheelStopsOnIt) {
  const auto& [code, shown, wealth] = GetParam();
  // "Lose" is no column of the table. It is reached by leaving every share at 0.
  Clear(Always(shown ? code : ""));
  Spin();
  // Checked while the wheel has yet to stop: the prize is granted at the start, and the spin only
  // shows it.
  EXPECT_EQ(Wealth(), wealth);
  EXPECT_THAT(SeeOne("CatFood/Count").text.value(), EndsWith(std::to_string(wealth[0])));
  EXPECT_EQ(AwaitSector(), code);
  EXPECT_THAT(OpenPopups(), ElementsAre(shown ? "GiftPop" : "GiftLosePop", "CorrectPop"));
  EXPECT_EQ(shown ? SeeOne("Well/Count").text : "", shown ? shown : "");

  Relaunch();
  Boot();
  EXPECT_EQ(Wealth(), wealth);
}

// The amounts are what is paid, not what the codes suggest: IQX50 adds 10 and IQX10 adds 5. One
// Catfood is paid first, so CatfoodX2 gives 5 - 1 + 2 = 6.
constexpr SectorCase kSectorCases[] = {
    {"SPCat", "+1", {4, 20, 3, 1}},   {"CatfoodX2", "+2", {6, 20, 3, 0}}, {"CatfoodX1", "+1", {5, 20, 3, 0}},
    {"IQX50", "+10", {4, 20, 13, 0}}, {"IQX10", "+5", {4, 20, 8, 0}},     {"Lose", nullptr, {4, 20, 3, 0}},
};

INSTANTIATE_TEST_SUITE_P(Each, RouletteSector, ::testing::ValuesIn(kSectorCases),
                         [](const auto& entry) { return entry.param.code; });

TEST_F(Roulette, PaysSomethingSmallWhenNoCatIsLeftAndTicksThroughItsSounds) {
  // The draw always falls on the cat, but none is left, so one of two small prizes takes its
  // place.
  Clear(Always("SPCat") + kKingLocked);
  Spin("BtnAdsFree");
  const std::string sector = AwaitSector();
  ASSERT_THAT(sector, ::testing::AnyOf("CatfoodX1", "IQX10"));
  // An ad paid for the spin, so the 5 Catfood are whole: either 5 IQ or one Catfood comes on top.
  EXPECT_THAT(Wealth(), sector == "IQX10" ? ElementsAre(5, 20, 8, 0) : ElementsAre(6, 20, 3, 0));

  auto ticks = host->journal.TakeNames("sound");
  std::erase_if(ticks, [](const std::string& sound) { return sound.find("SpinWheel") == std::string::npos; });
  ASSERT_GT(ticks.size(), 20);
  // The sounds run from Tick01 to Tick10 and start over: index 9 gives 10, index 10 gives 01
  // again.
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_THAT(ticks[i], HasSubstr(fmt::format("Tick{:02}", i % 10 + 1)));
}

TEST_F(Roulette, ALevelWithoutRatesTakesNothing) {
  Clear("DELETE FROM RouletteRate");
  Spin();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RouletteRate")));
  EXPECT_EQ(Catfood(), 5);
  // The failed spin has not used up the clear's bonus game either.
  Press("BtnBonusGame");
  EXPECT_THAT(OpenPopups(), ElementsAre("TryRPSGamePop", "CorrectPop"));
}

TEST_F(Roulette, APrizeThatCannotBeStoredTakesNothing) {
  Clear(Always("SPCat"));
  // Only the cat's table refuses. The payment must be undone with it, so that the Catfood stays at
  // 5.
  BreakWritesTo("NewCats");
  Spin();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("disk is full")));
  EXPECT_THAT(OpenPopups(), ElementsAre("CorrectPop"));
  EXPECT_EQ(Catfood(), 5);
}

}  // namespace
}  // namespace oona
