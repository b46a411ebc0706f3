/*
 * Runs the game for a long time in two ways: killed over and over at odd moments, and sent round
 * its scenes until a leak would show. For the first, a forked child plays stages and reports each
 * one through a pipe, while the parent times the kill and then reads the save. The parent opens
 * the save after the child has been reaped, so the two do not use it at once. What was earned must
 * then agree with the stages marked as won or skipped.
 */
#include <malloc.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "app/tov_scene_manager.h"
#include "data/box_manager.h"
#include "host/common/content_folder.h"
#include "soak/soak.h"
#include "support/databases.h"
#include "support/play_test.h"

namespace oona {
namespace {

// Twelve of the sixty stages are skipped at 3 each, 36 in all, so the purse lasts to the end.
constexpr int kCatfood = 100;
constexpr int kLastStage = 60;

/// A map on which every stage is game 1, with a cat to rescue at each of the first twenty.
constexpr std::string_view kPlainMap = R"(
  UPDATE NewStage SET Usable = 1, FixedGame = 1, Retry = 0, Ads = 0, Gift = 'x', Review = 0, ObjImg = 'x',
                      Rescue = iif(StageID <= 20, 'o', 'x');
  UPDATE LvToIQ SET IQ = 3; UPDATE LvToCoin SET Coin = 20; DELETE FROM GameChallenge;)";

class SoakProcess : public PlayTest {
 protected:
  /// Clears stage after stage by touch, paying to skip every fifth, and writes a byte before each.
  [[noreturn]] void PlayUntilKilled(int pipe) try {
    Play("until scene Main\n wait 1");
    BoxManager& box = BoxManager::Instance();
    // An empty list of prologues means a new save, and its catfood is set to exactly kCatfood.
    // Doing this again after a kill would hide what the skips have cost.
    if (box.GetPrologues_List().empty()) box.AddHavings(HaveID::Catfood, kCatfood - box.GetHavings(HaveID::Catfood));
    while (!SeeAll("ProloguePop").empty()) Play("tap Next\n wait 1.5");
    // The string literal is empty, but its closing zero is the byte that gets sent. The stage
    // number comes from the save, so a game started after a kill carries on where the last one
    // stopped.
    for (int stage = 0; (stage = box.GetStages_FirstClosedStageID()) <= kLastStage && write(pipe, "", 1) == 1;) {
      Play("until scene Main\n wait 3\n tap {}\n until active QuizPop\n talk", stage);
      Play(stage % 5 == 0 ? "tap Box\n fails AngryCat\n tap BtnSkip\n wait 1\n tap BtnUseCatfood"
                          : "drag Sofa Sofa-300,0\n wait 1\n tap Cat\n clears\n tap BtnNextLv");
    }
    while (true) pause();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    // Leaves without running the exit handlers copied from the parent by the fork. The parent then
    // sees an exit instead of SIGKILL and fails.
    _exit(1);
  }

  /// Lets a game play one stage and that share of the next, as the machine's speed has it.
  void PlayAndKill(double share) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) PlayUntilKilled(ends[1]);
    // With its own copy of the writing end closed, the parent's read returns 0 if the child dies
    // early, instead of waiting for ever.
    close(ends[1]);
    const auto nextStage = [&ends] {
      char byte = 0;
      EXPECT_EQ(read(ends[0], &byte, 1), 1);
      return std::chrono::steady_clock::now();
    };
    const auto first = nextStage();
    // The time between two bytes is the length of one stage. If that was 8 seconds, a share of
    // 0.25 kills the game 2 seconds into the next.
    std::this_thread::sleep_for((nextStage() - first) * share);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child makes sure that it has let go of the save before anything is counted.
    waitpid(child, &status, 0);
    close(ends[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  int Count(std::string_view query) const {
    int number = -1;
    // A kill can leave a journal behind, and SQLite needs write access to roll it back before it
    // can read.
    SqlConnection save(options.dataFolder + "/save.db", SqlConnection::Mode::ReadWrite);
    EXPECT_FALSE(save.IsDamaged());
    save.Run(query, {}, [&number](const SqlRow& row) { number = row.As<int>(); });
    return number;
  }

  int Balance(HaveID id) const {
    // Unlike sum, total gives 0 when there are no rows, so a balance that was never stored reads
    // as nothing owned.
    return Count(fmt::format("SELECT total(Haves) FROM Havings WHERE ID = {}", static_cast<int>(id)));
  }
};

TEST_F(SoakProcess, BeingKilledAtAnyMomentNeitherLosesNorDoublesAReward) {
  ChangeContent({.contentFolders = {options.contentFolders.front(), InstalledContentFolder()}}, kPlainMap);
  std::mt19937 chance(1);
  for (int kills = 0; kills < SoakAmount(5, 200) && !HasFailure(); ++kills) {
    PlayAndKill(std::uniform_real_distribution(0.0, 1.0)(chance));
    const int won = Count("SELECT count(*) FROM Stages WHERE Win = 1");
    EXPECT_GT(won, 0);
    // Each balance is worked out from the stages alone. With four won and one skipped there must
    // be 12 IQ, 80 coins and 97 catfood; more would be a reward paid twice, less one that was
    // lost.
    EXPECT_EQ(Balance(HaveID::IQ), 3 * won);
    EXPECT_EQ(Balance(HaveID::Coin), 20 * won);
    EXPECT_EQ(Balance(HaveID::Catfood), kCatfood - 3 * Count("SELECT count(*) FROM Stages WHERE Win = 2"));
    EXPECT_EQ(Count("SELECT count(*) FROM NewCats WHERE Home = 1"),
              Count("SELECT count(*) FROM Stages WHERE Win = 1 AND Rescue = 'o'"));
    // Starts over with a new save past the thirtieth win, well before the sixty stages run out.
    if (won > kLastStage / 2) std::filesystem::remove_all(options.dataFolder);
  }
}

TEST_F(SoakProcess, MemoryStaysFlatOverManySceneChanges) {
  if (mallinfo2().uordblks == 0) GTEST_SKIP() << "the sanitizers' allocator keeps no count";
  const auto tour = [this](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      Play("game 1\n wait 1\n tap BtnMap\n game 1\n wait 1");
      for (const Scene scene : {Scene::Home, Scene::Main}) {
        Tov_SceneManager::Instance().LoadScene(scene, false);
        // Reading the log also empties it. Otherwise the stored events would grow with every round
        // and look like a leak.
        Play("wait 2\n log");
      }
    }
    return mallinfo2().uordblks;
  };
  // The first ten rounds fill whatever is kept on purpose after its first use, so that growth is
  // measured from there.
  const size_t warm = tour(10);
  // Six changes a round. What one scene leaves behind would be far more than the slack.
  EXPECT_LT(tour(SoakAmount(15, 85)), warm + 100'000);
}

}  // namespace

}  // namespace oona
