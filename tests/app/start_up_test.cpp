/*
 * Starts the game through its title scene on new, old, damaged and unwritable saves, and checks
 * that the player reaches the map with progress intact or is told why not. Start opens the title
 * and steps until the map is active. Relaunch ends a run but keeps the data folder, so a test can
 * begin again on what the last run left. DumpSave turns the whole save into text, which lets two
 * runs be compared row by row.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "data/db_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace oona {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// Starts the game through its real title, towards an empty map.
class StartUpTest : public ColdGameTest {
 protected:
  StartUpTest() {
    WriteContent("Scenes/MainScene.yaml", "name: Map");
    // A collected old cat without a successor must not hold up an upgrade.
    UseSmallContent(options, "DELETE FROM CatConvert WHERE CatID = 'Cat1'");
  }

  static void OpenTitle() { Scenes::Get().Load("TitleScene"); }
  static bool IsOnMap() { return Scenes::Get().ActiveName() == "MainScene"; }

  void Start() const {
    OpenTitle();
    StepUntil(IsOnMap);
  }

  void DeleteSave() {
    // The running game is replaced first, so that the files are removed before a new run has
    // opened them.
    Relaunch();
    host->journal.Take();
    // The paths are collected before anything is removed, because deleting entries during a
    // directory iteration may or may not affect it.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(dataFolder), {})) fs::remove(file);
  }

  void WriteNewSave() const { fs::copy_file(options.contentFolders.back() + "/save.db", SaveFile()); }

  /// Every row of every table.
  static std::string DumpSave() {
    SqlDatabase& save = Box().Database();
    std::string dump;
    for (const auto& table : save.Query<std::string>("SELECT name FROM sqlite_master WHERE type = 'table'")) {
      // Builds one expression for all columns of the table: for columns a and b it is quote(a) ||
      // ',' || quote(b). With quote, NULL, numbers and text stay distinguishable in the dump.
      const auto row = save.First<std::string>(
          "SELECT group_concat('quote(' || name || ')', ' || '','' || ') FROM pragma_table_info(?)", {table});
      dump += table + ":\n";
      for (const auto& line : save.Query<std::string>("SELECT " + *row + " FROM " + table)) dump += line + "\n";
    }
    return dump;
  }

  /// Waits for the notice of that key, checks that the title stays for it, and closes it.
  void ReadNotice(const char* key) {
    StepUntil([] { return CountOf("AdsNoticePop") == 1; });
    // Five more seconds show that the title waits for the player and does not move on by itself.
    Wait(5);
    EXPECT_FALSE(IsOnMap());
    // Checks for a real word as well, since the comparison with GetUIText alone would also pass if
    // both sides held the same wrong text.
    EXPECT_THAT(The<Text>("Comment").text, HasSubstr("저장"));
    EXPECT_EQ(The<Text>("Comment").text, DBManager::Instance().GetUIText(key));
    Tap("AdsNoticePop/Panel/Ok");
    Step();
  }
};

TEST_F(StartUpTest, TheFirstStartFillsTheSaveOnceAndGoesOnToTheMap) {
  Start();
  EXPECT_EQ(Global::scene, Scene::Main);
  EXPECT_TRUE(Hub().IsLoaded());
  EXPECT_EQ(Box().GetStages_List().size(), 5U);
  EXPECT_EQ(Box().GetGames_Count(), 3);
  EXPECT_EQ(Box().GetNewCats_List().size(), 4U);
  EXPECT_EQ(Box().GetHavings(HaveID::Catfood), 5);
  EXPECT_EQ(Box().GetCode(), 6);
  EXPECT_EQ(Box().GetBoxVersion()->RecDate, "2026-01-05 09:00:00");
  EXPECT_THAT(TakeAnalytics(), ElementsAre("sign_up_method(Normal)"));

  // Progress and a setting are changed between the runs; a second fill would reset them and alter
  // the dump.
  Box().SetStages_Win(1);
  Global::bgmVal = 0;
  Box().SyncSettings();
  const std::string before = DumpSave();
  Relaunch();
  Start();
  EXPECT_EQ(DumpSave(), before);
  // Stage 1 has been won, so the next one is selected.
  EXPECT_EQ(Global::selectedStageID, 2);
  EXPECT_EQ(Global::bgmVal, 0);
  EXPECT_THAT(TakeAnalytics(), ElementsAre("login"));
}

TEST_F(StartUpTest, ASaveThatHasGamesIsNotFilledWhateverItsDateSays) {
  WriteNewSave();
  // One game row is enough to count as filled, even though the save still has the date kNeverDate.
  // Without a fill there is no starting Catfood.
  ChangeSave("INSERT INTO Games (GameID) VALUES (1)");
  Start();
  EXPECT_EQ(Box().GetHavings(HaveID::Catfood), 0);
  EXPECT_EQ(Box().GetBoxVersion()->RecDate, kNeverDate);
}

TEST_F(StartUpTest, EveryOldSaveIsUpgradedAndKeepsItsProgress) {
  for (int code = 1; code <= 5; ++code) {
    SCOPED_TRACE(code);
    DeleteSave();
    WriteOldSave(options, code);
    // The second start works on the save that was just upgraded. It has to find the same values
    // and log only a login, without another AppUpdate.
    for (const bool isUpgrading : {true, false}) {
      Start();
      EXPECT_EQ(Box().GetCode(), 6);
      EXPECT_EQ(Box().GetStages(1)->Win, 1);
      EXPECT_TRUE(Box().GetStages(71));
      EXPECT_EQ(Box().GetGames_Count(), 3);
      EXPECT_EQ(Box().GetHavings(HaveID::Catfood), 2);
      // The expected coins depend on the starting version: 40 for a save of version 1, and 15 for
      // versions 2 to 5.
      EXPECT_EQ(Box().GetHavings(HaveID::Coin), code == 1 ? 40 : 15);
      EXPECT_EQ(Box().GetNewCats_List().size(), 4U);
      EXPECT_EQ(Box().IsExistNewCats("Black"), code <= 4);
      EXPECT_EQ(Box().GetNewCats_List_InHome().size(), 1U);
      EXPECT_THAT(Box().GetDearCatsList(), IsEmpty());
      EXPECT_EQ(Global::isOldUser, code <= 3);
      EXPECT_EQ(TakeAnalytics(), isUpgrading ? std::vector<std::string>({"AppUpdate(" OONA_VERSION ")", "login"})
                                             : std::vector<std::string>({"login"}));
      Relaunch();
    }
  }
}

TEST_F(StartUpTest, AStartThatIsKilledAtAnyStepIsCompletedByTheNext) {
  for (const bool isUpgrade : {false, true}) {
    const auto setUp = [&] {
      DeleteSave();
      if (isUpgrade) WriteOldSave(options, 1);
    };
    setUp();
    OpenTitle();
    // A selected stage marks the end of the preparation, so the step count at this point bounds
    // the range of kills tried below.
    StepUntil([] { return Global::selectedStageID != 0; });
    const int stepsToPrepare = static_cast<int>(Time::Step());
    StepUntil(IsOnMap);
    // The result of an undisturbed start, which each interrupted one must match exactly.
    const std::string complete = DumpSave();

    for (int steps = 1; steps <= stepsToPrepare; ++steps) {
      SCOPED_TRACE(fmt::format("{} killed after {} steps", isUpgrade ? "upgrade" : "fill", steps));
      setUp();
      // The child runs the start on the same files, while the parent has not opened the title yet
      // and can start cleanly afterwards.
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        OpenTitle();
        Step(steps);
        // SIGKILL cannot be handled and runs no destructors, so the files stay exactly as the last
        // step left them.
        raise(SIGKILL);
      }
      int status = 0;
      waitpid(child, &status, 0);
      // Makes sure that the child died from its own kill and not from an earlier crash or exit.
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

      Start();
      EXPECT_EQ(DumpSave(), complete);
    }
  }
}

TEST_F(StartUpTest, QuittingDuringTheFillLeavesItToTheNextStart) {
  OpenTitle();
  // Stops as soon as the games are stored, so the run ends with the fill only begun. Existing is
  // asked first because the manager may not have been created yet.
  StepUntil([] { return BoxManager::Existing() && Box().GetGames_Count() > 0; });
  Relaunch();
  Start();
  EXPECT_EQ(Box().GetHavings(HaveID::Catfood), 5);
}

TEST_F(StartUpTest, ASaveThatLostItsVersionRowKeepsItsProgress) {
  Start();
  Box().SetStages_Win(1);
  Box().SetGames_Stage(1, 1);
  const std::string before = DumpSave();
  Relaunch();
  ChangeSave("DELETE FROM BoxVersion");
  Start();
  // The missing version row has to be restored without a new fill, which would undo the win and
  // the game's stage.
  EXPECT_EQ(DumpSave(), before);
}

TEST_F(StartUpTest, AnUnreadableSaveIsKeptAsideAndThePlayerIsToldOnce) {
  const std::string rubbish(5000, '?');
  std::ofstream(SaveFile()) << rubbish;
  OpenTitle();
  ReadNotice("SaveReplaced");
  StepUntil(IsOnMap);
  EXPECT_EQ(Box().GetHavings(HaveID::Catfood), 5);
  // The old file is moved aside whole: all 5000 bytes are still there under the new name.
  EXPECT_EQ(fs::file_size(SaveFile() + ".unreadable-1"), rubbish.size());

  Wait(1);
  // Another Init in the same run must not bring the notice up again.
  Hub().Init(nullptr, "");
  EXPECT_EQ(CountOf("AdsNoticePop"), 0);
}

TEST_F(StartUpTest, ASaveThatCannotBeWrittenIsLeftAsItWasAndTheGameSaysSoAndEnds) {
  for (const bool isUpgrade : {false, true}) {
    DeleteSave();
    isUpgrade ? WriteOldSave(options, 3) : WriteNewSave();
    // The first insert into Games fails, as it would on a full disk, in the fill as well as in the
    // upgrade.
    ChangeSave("CREATE TRIGGER Full BEFORE INSERT ON Games BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    OpenTitle();
    ReadNotice("SaveFailed");
    EXPECT_TRUE(host->GetEngine().IsQuitRequested());
    // The version is still 3 or 0 and stage 71 is absent, so whatever was written before the
    // failure has been undone.
    EXPECT_EQ(Box().GetCode(), isUpgrade ? 3 : 0);
    EXPECT_FALSE(Box().GetStages(71));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  }
}

}  // namespace
}  // namespace oona
