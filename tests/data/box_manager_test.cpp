/*
 * Exercises the save database through BoxManager: balances, stages, games, cats, settings, and the
 * upgrade and recovery of older saves. The first fixture opens the databases in its constructor,
 * so its tests begin with an empty save; the recovery tests prepare the content or an old save
 * first and then open them. Rows are often written directly in SQL and read back through the
 * manager, so the tests depend on the table layout as well as on the methods.
 */
#include "data/box_manager.h"

#include <map>

#include "data/db_manager.h"
#include "data/draws.h"
#include "support/databases.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::SizeIs;

BoxManager& Box() { return BoxManager::Instance(); }
void Sql(std::string_view sql) { Box().Database().Execute(sql); }

/// An empty new save.
class BoxManagerTest : public EngineTest {
 protected:
  BoxManagerTest() { StartDatabases(); }
};

TEST_F(BoxManagerTest, BalancesStopAtZeroAndCountersDoNot) {
  EXPECT_EQ(Box().AddHavings(HaveID::Catfood, -3), 0);
  EXPECT_EQ(Box().AddHavings(HaveID::Catfood, 2), 2);
  EXPECT_EQ(Box().AddHavings(HaveID::Coin, 9), 9);
  EXPECT_EQ(Box().AddHavings(HaveID::Catfood, -3), 0);
  EXPECT_EQ(Box().GetHavings(HaveID::Coin), 9);

  EXPECT_EQ(Box().AddUserAction(UserActionID::Spends, 1), 1);
  EXPECT_EQ(Box().AddUserAction(UserActionID::Spends, -3), -2);
  EXPECT_EQ(Box().GetUserAction(UserActionID::Failed), 0);

  EXPECT_FALSE(Box().GetUserPriced("Jobs"));
  EXPECT_EQ(Box().AddUserPriced("Jobs", "Cat", 1), 1);
  // The count runs on across items, 1 + 5 = 6, while the item name is replaced by the latest.
  EXPECT_EQ(Box().AddUserPriced("Jobs", "Coin", 5), 6);
  EXPECT_EQ(Box().GetUserPriced("Jobs")->Item, "Coin");
}

TEST_F(BoxManagerTest, AFailedWriteIsLoggedAndReturnsWhatIsStored) {
  Box().AddHavings(HaveID::Catfood, 2);
  Box().UpdateSyncStages({.StageID = 1, .Retry = 3});
  // From here SQLite refuses writes but still reads, so each of the five calls below fails and
  // logs one error.
  Sql("PRAGMA query_only = ON");

  EXPECT_EQ(Box().AddHavings(HaveID::Catfood, 5), 2);
  EXPECT_EQ(Box().AddUserAction(UserActionID::Failed, 1), 0);
  EXPECT_EQ(Box().AddUserPriced("Jobs", "Cat", 1), 0);
  EXPECT_FALSE(Box().UseStages_Retry(1));
  EXPECT_FALSE(Box().TryDropTable("Games"));
  EXPECT_THAT(TakeErrors(), SizeIs(5));
}

TEST_F(BoxManagerTest, ProgressFollowsUsableStagesAndTellsSkipsFromClears) {
  Sql("INSERT INTO Stages (StageID, Parent, Bonus, Usable, Ads) VALUES "
      "(1, 0, 0, 1, 0), (2, 1, 0, 0, 1), (3, 1, 1, 1, 0), (4, 1, 0, 1, 1)");
  // Stage 2 is not usable and stage 3 is a bonus, so 4 follows 1.
  EXPECT_EQ(Box().GetStages_NextStageID(1), 4);
  EXPECT_EQ(Box().GetStages_NextStageID(4), 0);
  EXPECT_EQ(Box().GetStages_FirstAdsStageID(), 4);

  Box().SetStages_WinToSkip(1);
  Box().SetStages_WinToSkip(4);
  EXPECT_EQ(Box().GetStages_FirstClosedStageID(), 3);
  EXPECT_EQ(Box().GetStages_LastWinStageID(), 1);

  // Once 3 is won no usable stage is untouched, so the first closed one falls back to the skipped
  // 1. The skip that comes after the win must not undo it.
  Box().SetStages_Win(3);
  Box().SetStages_WinToSkip(3);
  EXPECT_EQ(Box().GetStages_LastWinStageID(), 3);
  EXPECT_EQ(Box().GetStages_FirstClosedStageID(), 1);
}

TEST_F(BoxManagerTest, TriesRunOutAndABoundGameIsNoLongerFree) {
  Box().UpdateSyncStages({.StageID = 5});
  Box().SetStages_ChargeRetry(5, 1);
  EXPECT_TRUE(Box().UseStages_Retry(5));
  EXPECT_FALSE(Box().UseStages_Retry(5));
  EXPECT_FALSE(Box().UseStages_Retry(6));
  EXPECT_EQ(Box().GetStages_Retry(5), 0);

  // Of these only 8 is free at level 1: 7 gets bound to stage 5, 9 is not usable and 10 has
  // another level.
  Sql("INSERT INTO Games (GameID, Lv, Usable) VALUES (7, 1, 1), (8, 1, 1), (9, 1, 0), (10, 2, 1)");
  Box().SetGames_Stage(7, 5);
  Box().AddGames_GameTry(7);
  EXPECT_THAT(Box().GetGames_List_Frees(1), ElementsAre(Field(&Games::GameID, 8)));
  EXPECT_EQ(Box().GetGames_GameTry(7), 1);
}

TEST_F(BoxManagerTest, ANewCatKnowsOnePoseAndGainsOneLevelAtATime) {
  // Slots count from 0, so slot 4 reads Idle5 and Color5. The idle 9 is stored but the colour 2 is
  // not, as a new cat owns only its first pose.
  Box().UpdateSyncNewCats_Default({.CatID = "Grey", .Idle1 = 1, .Color1 = 4, .Idle5 = 9, .Color5 = 2});
  EXPECT_EQ(Box().GetNewCats("Grey")->IdleOf(4), 9);
  EXPECT_EQ(Box().GetNewCats("Grey")->ColorOf(4), 0);
  for (const int slot : {-1, 4, 5}) Box().SetNewCats_Idle("Grey", slot, 3);
  EXPECT_EQ(Box().GetNewCats("Grey")->ColorOf(0), 4);
  EXPECT_EQ(Box().GetNewCats("Grey")->ColorOf(4), 3);

  // The limit is 10. The first 10 fill the level without ending it; 3 more make 13, which gives
  // level 2 with 3 left; 30 more make 33, which gives level 3 with 23 left, although 23 is itself
  // above the limit.
  for (const auto [exp, level, rest] : {std::array{10, 1, 10}, {3, 2, 3}, {30, 3, 23}}) {
    Box().SetNewCats_DearExp("Grey", 0, exp, 10);
    EXPECT_EQ(Box().GetNewCats("Grey")->DearLv, level);
    EXPECT_EQ(Box().GetNewCats("Grey")->DearExp, rest);
  }
}

TEST_F(BoxManagerTest, EachRequirementUnlocksAtItsOwnMeasure) {
  Sql("INSERT INTO NewCats (CatID, Home) VALUES ('Grey', 1); INSERT INTO Stages (StageID, Win) VALUES (3, 1);"
      "INSERT INTO UserAction (ID, EA) VALUES (0, 4), (1, 5), (2, 6), (3, 7), (4, 8), (5, 9)");
  Box().AddHavings(HaveID::IQ, 2);

  int measure = 0;
  // The save above gives each requirement its own measure, 1 to 9 in this order. Met asks for
  // exactly that much and Locked for one more, so a column compared with another's measure would
  // let in both cats or neither.
  for (const char* column :
       {"Rescued", "MoreIQ", "ClearLv", "Failed", "Challenges", "DearExps", "Spends", "MiniPlays", "MiniWins"}) {
    Sql(
        fmt::format("DELETE FROM NewCats WHERE CatType = 'SP';"
                    "INSERT INTO NewCats (CatID, CatType, {0}) VALUES ('Met', 'SP', {1}), ('Locked', 'SP', {1} + 1)",
                    column, ++measure));
    EXPECT_THAT(Box().GetNewCats_List_SP(), ElementsAre(Field(&NewCats::CatID, "Met"))) << column;
  }
}

TEST_F(BoxManagerTest, CatsAreDrawnByWeightAndLockedOnesDrawBlanks) {
  EXPECT_EQ(DrawCat(CatPool::Fixed), "");
  Sql("INSERT INTO NewCats (CatID, CatType, Draw, Home, MoreIQ) VALUES ('Light', 'Fixed', 1, 0, 0), "
      "('Heavy', 'Fixed', 3, 0, 0), ('Home', 'Fixed', 50, 1, 0), ('Locked', 'SP', 3, 0, 99), ('Open', 'SP', 1, 0, 0)");

  std::map<std::string, int> counts;
  // Light and Heavy share 400 draws 1 to 3, so 100 and 300. Locked keeps its weight of 3 against
  // Open's 1 but yields a blank, and the cat that is already home is left out. The tolerance of 35
  // used below is about four standard deviations.
  for (int i = 0; i < 400; ++i) {
    ++counts[DrawCat(CatPool::Fixed)];
    ++counts[DrawCat(CatPool::SP)];
  }
  EXPECT_THAT(counts, SizeIs(4));
  for (const auto& [cat, expected] :
       std::map<std::string, int>{{"Light", 100}, {"Heavy", 300}, {"Open", 100}, {"", 300}}) {
    EXPECT_NEAR(counts[cat], expected, 35) << cat;
  }
}

TEST_F(BoxManagerTest, SettingsHeartsAndProloguesOutliveTheRun) {
  Box().LoadSettings();
  Global::sfxVal = Global::pushNightVal = 0;
  Box().SyncSettings();
  Box().AddPrologues(1);
  Box().AddPrologues(1);
  Box().SetDearCats(1, "Grey", "2026-01-01 10:00:00");
  Box().SetDearCats(0, "Grey", "2026-01-01 10:00:00");
  Box().SetDearCats_Used("Grey");
  Box().SetDearCats(1, "Black", "2026-01-01 10:05:00");

  Relaunch();
  StartDatabases();
  // The relaunch puts the globals back to their defaults, so the 0 found after loading must come
  // from the save.
  EXPECT_EQ(Global::sfxVal, 1);
  Box().LoadSettings();
  EXPECT_THAT((std::array{Global::bgmVal, Global::sfxVal, Global::vibrationVal, Global::pushVal, Global::pushAdsVal,
                          Global::pushNightVal}),
              ElementsAre(1, 0, 1, 1, 1, 0));
  EXPECT_THAT(Box().GetPrologues_List(), SizeIs(1));
  EXPECT_THAT(Box().GetDearCatsList(), ElementsAre(Field(&DearCats::UsedDear, 0), Field(&DearCats::UsedDear, 1)));
}

TEST_F(BoxManagerTest, AnUpgradeKeepsProgressAndRenewsOnlyBlockedStages) {
  // Each row gives the saved picture, the one in the new content, and the picture and tries
  // expected afterwards. The new picture is taken only from Block4 to Rock, whereas all rows saved
  // with a Block picture get the 5 new tries and Tree keeps its 1.
  const struct {
    const char *saved, *content, *picture;
    int retry;
  } cases[] = {{"Block4", "Rock", "Rock", 5},
               {"Block4", "Block3", "Block4", 5},
               {"Block3", "Rock", "Block3", 5},
               {"Tree", "Rock", "Tree", 1}};
  int id = 0;
  for (const auto& [saved, content, picture, retry] : cases) {
    Box().UpdateSyncStages({.StageID = ++id, .Retry = 1, .ObjImg = saved, .Gift = "x"});
    Box().SetStages_Win(id);
    Box().AbsoluteUpdateSyncStages(
        {.StageID = id, .Parent = 9, .Retry = 5, .ObjImg = content, .Ads = 1, .Gift = "Brisklane"});
    const Stages stage = *Box().GetStages(id);
    EXPECT_EQ(std::tuple(stage.ObjImg, stage.Retry), std::tuple(picture, retry)) << saved << " to " << content;
    EXPECT_EQ(std::tuple(stage.Win, stage.Ads, stage.Gift, stage.Parent), std::tuple(1, 0, "x", 9));
  }
  EXPECT_THAT(Box().GetStages_List(), SizeIs(id));
}

TEST_F(BoxManagerTest, AnUpgradeCreatesTheTablesThatANewSaveHas) {
  const std::pair<const char*, bool (BoxManager::*)()> tables[] = {
      {"UserCheck", &BoxManager::TryCreateTable_UserCheck},
      {"NewCats", &BoxManager::TryCreateTable_NewCats},
      {"UserAction", &BoxManager::TryCreateTable_UserAction},
      {"UserPriced", &BoxManager::TryCreateTable_UserPriced},
      {"DearCats", &BoxManager::TryCreateTable_DearCats}};
  const auto columnsOf = [](const char* table) {
    // Makes one string of each column's properties. quote() turns a missing default into the text
    // NULL, as joining a real null would make the whole string null; notnull is quoted because it
    // is also an SQLite keyword.
    return Box().Database().Query<std::string>(
        "SELECT name || type || \"notnull\" || quote(dflt_value) || pk FROM pragma_table_info(?)", {table});
  };

  SaveTransaction upgrade;
  for (const auto& [table, create] : tables) {
    const auto packaged = columnsOf(table);
    // Creating a table that already exists gives false without failing the upgrade, as the commit
    // at the end shows.
    EXPECT_FALSE((Box().*create)());
    EXPECT_TRUE(Box().TryDropTable(table));
    EXPECT_FALSE(Box().TryDropTable(table));
    EXPECT_TRUE((Box().*create)());
    EXPECT_EQ(columnsOf(table), packaged);
  }
  EXPECT_TRUE(upgrade.Commit());
}

TEST_F(BoxManagerTest, ATableThatCannotBeCreatedFailsTheUpgrade) {
  // SQLite keeps tables and indexes in one namespace, so this index blocks the creation of a table
  // by that name.
  Sql("DROP TABLE UserCheck; CREATE INDEX UserCheck ON Games (Lv)");
  SaveTransaction upgrade;
  EXPECT_FALSE(Box().TryCreateTable_UserCheck());
  Box().SyncBoxVersion(Global::DB_VERSION, "1.0", "2026-01-01 10:00:00");
  EXPECT_FALSE(upgrade.Commit());
  // The version was written inside the failed transaction, so it must be gone with it.
  EXPECT_EQ(Box().GetCode(), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already an index")));
}

TEST_F(BoxManagerTest, ATableNameIsNeverSql) {
  // The doubled quote stands for one quote within the name. Unless it is escaped again when the
  // table is dropped, it would end the name early and the rest would run as SQL.
  Sql(R"(CREATE TABLE "Games""; DROP TABLE 'Stages" (a))");
  EXPECT_TRUE(Box().TryDropTable("Games\"; DROP TABLE 'Stages"));
  EXPECT_TRUE(Box().Database().HasTable("Games") && Box().Database().HasTable("Stages"));
}

using SaveRecoveryTest = EngineTest;

TEST_F(SaveRecoveryTest, ALostVersionRowIsWorkedOutFromTheSave) {
  UseSmallContent(options);
  // Each pair holds the saved code and the recovered one; 2 comes back as 3. Code 3 loses the
  // whole table, while the others have the idx of their row changed so that it is no longer found.
  for (const auto [code, recovered] : {std::array{1, 1}, {2, 3}, {3, 3}, {4, 4}, {5, 5}}) {
    WriteOldSave(options, code, code == 3 ? "DROP TABLE BoxVersion" : "UPDATE BoxVersion SET idx = 2");
    StartDatabases();
    EXPECT_FALSE(Box().GetBoxVersion());
    const BoxVersion version = Box().RecoverBoxVersion().value();
    EXPECT_EQ(version.Code, recovered);
    EXPECT_FALSE(version.IsNeverFilled());
    EXPECT_EQ(Box().GetHavings(HaveID::IQ), 40);
    Relaunch();
  }
}

TEST_F(SaveRecoveryTest, ANewSaveIsStillToBeFilledAndACompleteOneNeedsNoUpgrade) {
  UseSmallContent(options);
  StartDatabases();
  Sql("DELETE FROM BoxVersion");
  EXPECT_TRUE(Box().RecoverBoxVersion().value().IsNeverFilled());

  DBManager& content = DBManager::Instance();
  // With all the content copied in, the save counts as complete and recovery answers with the
  // current version.
  for (const StageData& stage : content.GetNewStageList()) Box().UpdateSyncStages(stage);
  for (const GameData& game : content.GetGameDataListAll()) Box().UpdateSyncGames(game);
  for (const CatData& cat : content.GetCatList()) Box().UpdateSyncNewCats_Default(cat);
  Sql("DELETE FROM BoxVersion");
  EXPECT_EQ(Box().RecoverBoxVersion().value().Code, Global::DB_VERSION);
}

}  // namespace
}  // namespace oona
