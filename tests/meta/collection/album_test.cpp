/*
 * Drives the cat album through the running game: each test rewrites content or save rows with SQL,
 * boots, presses and drags what is on screen, then reads back popups, texts and stored values. The
 * fixture's helpers build on each other, from booting with changed content, through marking cats
 * as home, to opening the album and one cat's page. Content has to be changed before the boot,
 * while the save is changed after it. Several tests relaunch or make the database refuse a write,
 * to prove that rewards and payments are stored whole or not at all.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "playtest/view.h"
#include "support/stage_test.h"

namespace oona {
namespace {

using playtest::SeeAll;
using playtest::SeeOne;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

/// The real home and the real cats. Cheese's second action takes level 2 and 50 coins, its third level 2 and 80.
class Album : public StageTest {
 protected:
  // The extra SQL runs after the two CatIdle updates, so a test can override them. It is appended
  // directly, which is why the fixed part ends with a semicolon.
  void Start(const std::string& contentSql = "") {
    ChangeContent(options, R"(
        UPDATE CatIdle SET DearLv = 2, Cost = 50 WHERE CatID = 'Cheese' AND IdleID = 2;
        UPDATE CatIdle SET DearLv = 2, Cost = 80 WHERE CatID = 'Cheese' AND IdleID = 3;)" +
                               contentSql);
    Boot();
  }
  // Takes a raw SQL condition. It sets Home and never clears it, so calls add up: two cats from
  // one call and one from the next make three at home.
  void Collect(std::string_view condition) const {
    ChangeSave(fmt::format("UPDATE NewCats SET Home = 1 WHERE {}", condition));
  }
  void OpenAlbum() {
    EnterScene(Scene::Home);
    Wait(1);
    Press("CatBox");
  }
  void RestartAndOpenAlbum() {
    Relaunch();
    Boot();
    OpenAlbum();
  }
  // The coin count is a target, not an amount to add: going from 100 to 20 adds -80. It ends with
  // the cat's page lying over the album, so a test that needs the album itself must close that
  // page first.
  void OpenCheese(int level, int coins) {
    ChangeSave(fmt::format("UPDATE NewCats SET Home = 1, DearLv = {} WHERE CatID = 'Cheese'", level));
    Box().AddHavings(HaveID::Coin, coins - Coins());
    OpenAlbum();
    Press("Tiles/Cheese");
  }

  static std::string Says(std::string_view name) { return SeeOne(name).text.value(); }
  static bool IsShown(std::string_view name) { return !SeeAll(name).empty(); }
  static int Coins() { return Box().GetHavings(HaveID::Coin); }
  static int CatsAtHome() { return static_cast<int>(Box().GetNewCats_List_InHome().size()); }
  static std::vector<std::string> ChildrenOf(std::string_view name) {
    std::vector<std::string> names;
    for (const SceneObject* child : Named(name).Children()) names.push_back(child->Name());
    return names;
  }
};

constexpr const char* kFirstBonus = "Everyday/Header/BtnBonus";

TEST_F(Album, ListsEveryCatByThemeAndByRarity) {
  // Leaves King as the only cat of rarity 4, so that its page has a single tile and the counter
  // (1/1). The cats moved down to 3 fill five rows there, 5 * 430 - 40 = 2110 high.
  Start("UPDATE Cat SET Rare = 3 WHERE Rare = 4 AND CatID <> 'King'");
  Collect("CatID IN ('Grey', 'King')");
  OpenAlbum();
  EXPECT_EQ(Says("CatCounter"), "2/36");
  EXPECT_FLOAT_EQ(The<Image>("Progress").fillAmount, 2.0F / 36);
  EXPECT_THAT(ChildrenOf("Pages"), ElementsAre("Everyday", "Jobs", "Desserts", "Seasons", "FairyTale", "Space"));
  EXPECT_THAT(Says("Everyday/Header/Theme"), EndsWith("(1/6)"));
  EXPECT_EQ(Says("Tiles/Grey/Label/Name"), "고등어");
  EXPECT_EQ(Says("Tiles/Black/Label/Name"), "");
  EXPECT_TRUE(IsShown("Tiles/Grey/Marbles/Marble1"));
  EXPECT_FALSE(IsShown("Tiles/Black/Marbles/Marble1"));

  // The drag starts on a collected cat's tile. Were it taken for a tap, CatInfoPop would come
  // first in the list, since the newest popup leads.
  Drag("Tiles/Grey", At(0, 1000));
  Wait(2);
  EXPECT_THAT(OpenPopups(), ElementsAre("CatBoxPop")) << "a drag over a tile only scrolls";
  EXPECT_GT(Named("Pages").AnchoredPosition().y, 0);

  Press("BtnSortRare");
  EXPECT_THAT(ChildrenOf("Pages"), ElementsAre("4", "3", "2", "1"));
  EXPECT_EQ(Says("4/Counter"), "(1/1)");
  EXPECT_EQ(SeeOne("Pages/4").rect.Size().y, 580);
  EXPECT_EQ(SeeOne("3/Tiles").rect.Size().y, 5 * 430 - 40);
  Press("Tiles/King");
  EXPECT_THAT(OpenPopups(), ElementsAre("CatInfoPop", "CatBoxPop"));
  Press("CatInfoPop/Panel/Close");
  Press("BtnClose");
  EXPECT_FALSE(IsShown("CatBoxPop"));
}

TEST_F(Album, OpensWithoutCatsAndLeavesOutACatWithoutAGroup) {
  Start();
  ChangeSave("DELETE FROM NewCats");
  OpenAlbum();
  // With no rows a plain 0 / 0 would give NaN, which is unequal to 0 and would fail here.
  EXPECT_EQ(The<Image>("Progress").fillAmount, 0);

  // Neither the theme nor the rarity matches a page, so the cat gets no tile in either view but
  // still counts in the total. The album is already open, so the sort buttons have to read the
  // save again to show 0/1.
  ChangeSave("INSERT INTO NewCats (CatID, CatType, ThemeID, Rare) VALUES ('Grey', 'Fixed', 'Unheard', 9)");
  for (const char* view : {"BtnSortRare", "BtnSortTheme"}) {
    Press(view);
    EXPECT_EQ(Says("CatCounter"), "0/1");
    EXPECT_FALSE(IsShown("Tiles/Grey"));
  }
}

TEST_F(Album, AMissingCatTellsWhichOfItsConditionsAreMet) {
  // Each threshold but ClearLv has a number of its own, so a row showing another condition's value
  // would be noticed. Below, IQ and Spends land exactly on theirs, Failed stops one short at 11 of
  // 12, and MiniWins goes far past 18.
  Start(R"(UPDATE Cat SET CatType = 'SP', Rescued = 10, MoreIQ = 11, Failed = 12, Challenges = 13, ClearLv = 1,
           DearExps = 15, Spends = 16, MiniPlays = 17, MiniWins = 18 WHERE CatID = 'Grey')");
  Box().AddHavings(HaveID::IQ, 11);
  Box().AddUserAction(UserActionID::Failed, 11);
  Box().AddUserAction(UserActionID::Spends, 16);
  Box().AddUserAction(UserActionID::MiniWins, 99);
  OpenAlbum();
  Press("Tiles/Grey");

  std::vector<std::string> met;
  for (const SceneObject* row : Named("Conditions").Children()) {
    const SceneObject& wording = *row->FindDescendant("Wording");
    // A met condition is known only by its wording being fully opaque.
    if (wording.ui.graphic->color.a == 1) met.push_back(TextOf(wording));
  }
  EXPECT_EQ(ChildrenOf("Conditions").size(), 10);
  EXPECT_THAT(met, ElementsAre("보너스 게임에서 이기기", "IQ 11 달성하기", "1단계 성공하기", "코인 16개 쓰기",
                               "가위바위보 18판 이기기"));
}

TEST_F(Album, AThemeBonusIsPaidOnceEnoughCatsAreHomeAndNeverAgain) {
  Start("UPDATE CatThemePrice SET NeedCat = 3, Item = 'Coin', EA = 100");
  Collect("CatID IN ('Cheese', 'Grey')");
  OpenAlbum();
  // Two of the three cats needed are home, so this press must pay nothing.
  Press(kFirstBonus);
  EXPECT_EQ(Coins(), 0);

  Collect("CatID = 'Black'");
  OpenAlbum();
  // Both fingers are down before either lifts, so the button is released twice in a row. Only one
  // payment may follow, which the final total of 100 proves together with the later presses.
  Down(kFirstBonus, 0);
  Down(kFirstBonus, 1);
  Up(0);
  Up(1);
  Wait(1);
  EXPECT_THAT(OpenPopups(), ElementsAre("OonaBonusPop", "CatBoxPop"));
  EXPECT_EQ(Says("BonusCoin"), "<sprite=0>+100");
  Press("BtnDone");
  Press(kFirstBonus);

  RestartAndOpenAlbum();
  Press(kFirstBonus);
  EXPECT_TRUE(IsShown("BtnBonus/Claimed"));
  EXPECT_THAT(OpenPopups(), ElementsAre("CatBoxPop"));
  EXPECT_EQ(Coins(), 100);
}

TEST_F(Album, ACatBonusRescuesACatWhileThereIsOne) {
  // Only the six Everyday cats remain, and White is made special. With four home, Black is the one
  // cat that an ordinary cat bonus can still give.
  Start(R"(DELETE FROM Cat WHERE ThemeID <> 'Everyday'; UPDATE Cat SET CatType = 'SP' WHERE CatID = 'White';
           UPDATE CatThemePrice SET NeedCat = 3, Item = 'Cat')");
  Collect("CatID NOT IN ('Black', 'White')");
  OpenAlbum();
  Press(kFirstBonus);
  EXPECT_THAT(OpenPopups(), ElementsAre("RescuePop", "CatBoxPop"));
  EXPECT_THAT(TakeAnalytics(), Contains("CatCollect(Black)"));
  Press("BtnDone");

  // Forgetting the claim lets the bonus be pressed again, now with only the special White left.
  // The claim is stored even though no cat comes of it, and the count stays at 4 + 1 = 5.
  ChangeSave("DELETE FROM UserPriced");
  RestartAndOpenAlbum();
  Press(kFirstBonus);
  EXPECT_THAT(OpenPopups(), ElementsAre("NoCatNoticePop", "CatBoxPop"));
  EXPECT_TRUE(Box().GetUserPriced("Everyday"));
  EXPECT_EQ(CatsAtHome(), 5);
}

TEST_F(Album, AClaimIsKeptOnlyWithItsReward) {
  Start(R"(DELETE FROM Cat WHERE ThemeID <> 'Everyday'; UPDATE Cat SET CatType = 'SP' WHERE CatID = 'White';
           UPDATE CatThemePrice SET NeedCat = 3, Item = 'SPCat')");
  Collect("CatID <> 'White'");
  OpenAlbum();
  // Every update of a cat now fails, so the reward cannot be stored. If the claim were kept
  // regardless, the press after the trigger is dropped would no longer bring White.
  ChangeSave("CREATE TRIGGER full BEFORE UPDATE ON NewCats BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
  Press(kFirstBonus);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("disk is full")));
  EXPECT_THAT(OpenPopups(), ElementsAre("CatBoxPop"));

  ChangeSave("DROP TRIGGER full");
  Press(kFirstBonus);
  EXPECT_THAT(OpenPopups(), ElementsAre("RescuePop_Oona", "CatBoxPop"));
  Press("BtnDone");
  EXPECT_TRUE(Box().IsExistNewCats("White"));
}

TEST_F(Album, ALockedActionSaysWhatIsLackingCoinsFirst) {
  Start();
  // Action 2 needs level 2 and 50 coins. At level 1, 100 coins leave only the level lacking; with
  // 20 both are lacking, and the coin notice wins.
  for (const auto& [coins, notice] : {std::pair{100, "DearLvLowPop"}, {20, "LowCoinNoticePop"}}) {
    OpenCheese(1, coins);
    EXPECT_TRUE(IsShown("Cheese1/Learned"));
    Press("Cheese2/BtnLearnBlocked");
    EXPECT_THAT(OpenPopups(), ElementsAre(notice, "CatInfoPop", "CatBoxPop"));
    Press("BtnOk");
    EXPECT_FALSE(IsShown(notice));
    EXPECT_EQ(Coins(), coins);
  }
}

TEST_F(Album, AnActionIsPaidForOnceAndKept) {
  Start();
  OpenCheese(2, 120);
  EXPECT_FALSE(SeeOne("Cheese2/Thumbnail/Cheese").takesInput);
  // Both are affordable, but not together.
  Down("Cheese2/BtnLearn", 0);
  Down("Cheese2/BtnLearn", 1);
  Down("Cheese3/BtnLearn", 2);
  // The fingers lift in order, so action 2 is bought first: 120 - 50 = 70. The second finger must
  // not pay again, and 70 is too little for the third action's 80.
  for (const int finger : {0, 1, 2}) Up(finger);
  Wait(1);
  EXPECT_EQ(Says("Coins/Count"), "70");
  EXPECT_TRUE(IsShown("Cheese2/Learned") && IsShown("Cheese3/BtnLearnBlocked"));
  EXPECT_TRUE(SeeOne("Cheese2/Thumbnail/Cheese").takesInput);
  EXPECT_THAT(SeeOne("Tiles/Cheese/Marbles/Marble2").sprite.value(), EndsWith("Marble2"));

  RestartAndOpenAlbum();
  EXPECT_EQ(Coins(), 70);
  EXPECT_EQ(Box().GetUserAction(UserActionID::Spends), 50);
}

TEST_F(Album, ARescuedCatIsStrokedToANewLevelAndShowsWhatItLearnsOnALaterVisit) {
  // One price and one affection gain for all rows take chance out of the amounts: whichever rate
  // is drawn, the stroke brings 20.
  Enter(14, "{name: Answer17, size: 200, Image: {}, ActionObj: {isFixedObj: true}}", R"(
      UPDATE NewStage SET Rescue = 'Cheese'; UPDATE CatIdle SET Cost = 20; UPDATE CatDearRate SET DearExp = 20)");
  // Brings Cheese towards the middle in drags of at most 500 units per axis, measuring the
  // distance left before each. An offset of 1200 takes 500, 500 and 200; the remaining pans then
  // hardly move.
  const auto panToCheese = [&] {
    const auto offset = [] { return At(0, 0) - Named("Cheese").Position(); };
    for (int pans = 0; pans < 8; ++pans) {
      Drag(At(0, -700), At(0, -700) + glm::clamp(offset(), -500.0F, 500.0F), 1);
      Wait(1);
    }
  };
  Tap("Answer17");
  Wait(2.2F);
  Press("BtnDone");
  Tap("BtnGoHome");
  StepUntil([] { return CountOf("CatHeart") == 1; });
  Wait(1);
  panToCheese();
  const Vec2 heart = Spot("CatHeart").point;
  Down(heart);
  for (int stroke = 0; stroke < 60; ++stroke) Move(heart + Vec2(stroke % 2 == 0 ? 60 : -60, 0));
  Up();
  Press("CatBox");
  Press("Tiles/Cheese");
  Press("Cheese2/BtnLearn");

  Relaunch();
  Boot();
  bool isSeen = false;
  // A visit shows just one of the learned actions, so one look could miss the new one. The loop
  // stops at the first sight of it.
  for (int visit = 0; visit < 12 && !isSeen; ++visit) {
    EnterScene(Scene::Home);
    Wait(1);
    panToCheese();
    isSeen = The<Animator>("Cheese").IsPlaying("Action2");
  }
  EXPECT_TRUE(isSeen);
}

TEST_F(Album, LearningKeepsTheViewAndItsPlace) {
  Start();
  OpenCheese(2, 50);
  Press("CatInfoPop/Panel/Close");
  Press("BtnSortRare");
  while (SeeOne("Tiles/Cheese").rect.min.y < 0) Drag(At(0, -600), At(0, 400), 1);
  // The list must come to rest before the tile's place is measured, or leftover scrolling would
  // count as a shift.
  Wait(3);
  const Rect place = SeeOne("Tiles/Cheese").rect;
  Press("Tiles/Cheese");
  Press("Cheese2/BtnLearn");
  EXPECT_EQ(Coins(), 0);
  // The path goes through page 1, which exists only in the rarity view, so this checks the kept
  // view as well as the kept place.
  EXPECT_NEAR(SeeOne("1/Tiles/Cheese").rect.min.y, place.min.y, 1);
}

TEST_F(Album, AnActionThatCannotBePaidForIsNotLearned) {
  Start();
  OpenCheese(2, 120);
  // Set only after OpenCheese, which itself changes the coins. With the payment refused, the
  // action, its button and the spending tally must all stay as they were.
  ChangeSave("CREATE TRIGGER full BEFORE UPDATE ON Havings BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
  Press("Cheese2/BtnLearn");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("disk is full")));
  EXPECT_TRUE(IsShown("Cheese2/BtnLearn"));
  EXPECT_EQ(Box().GetNewCats("Cheese").value().Color2, 0);
  EXPECT_EQ(Box().GetUserAction(UserActionID::Spends), 0);
}

TEST_F(Album, TheAffectionBarStaysInItsTrack) {
  Start("DELETE FROM CatDearLimit; INSERT INTO CatDearLimit (DearLv, Fixed, Sp) VALUES (1, 20, 99)");
  // Level 1 is full at 20, and the bar runs from 74 to 554: 10 of 20 gives 74 + 480 / 2 = 314.
  // Experience of 35 is held at 554, and level 2, which has no row in the table, shows an empty
  // bar.
  for (const auto& [level, exp, width] : {std::array{1, 0, 74}, {1, 10, 314}, {1, 20, 554}, {1, 35, 554}, {2, 5, 74}}) {
    ChangeSave(fmt::format("UPDATE NewCats SET DearExp = {}", exp));
    OpenCheese(level, 0);
    EXPECT_EQ(Named("Bar").Size().x, width) << "level " << level << ", experience " << exp;
  }
}

}  // namespace
}  // namespace oona
