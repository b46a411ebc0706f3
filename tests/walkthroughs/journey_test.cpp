/*
 * Plays all stages in order in one game, so that progress, popups and restarts act on each other
 * as they would for a player. For each stage it answers the map's popups, enters, and wins with
 * the game's solver or, where there is none, with the commands of its script. The counts of
 * answered popups are checked at the end, after the visit home.
 */
#include <fstream>
#include <set>

#include "data/box_manager.h"
#include "engine/core/text_util.h"
#include "walkthroughs/solvers/solver.h"

namespace oona {

// The whole game from a new save to the end of the map and into the home, by touch alone.
namespace {

constexpr int kLastStage = 79;
constexpr int kStagesBetweenRestarts = 11;

/// What a game's walkthrough does in its last try, up to the clear.
std::string SolutionOf(int game) {
  std::ifstream script(fmt::format("{}/games/{}.play", OONA_WALKTHROUGHS, game));
  std::string commands;
  for (std::string line; std::getline(script, line) && !line.starts_with("clears");) {
    commands += line + "\n";
    // The marker line is dropped along with all before it. From "talk", "tap A", "retry", "tap B",
    // "clears" only "tap B" is left.
    if (line.starts_with("talk") || line.starts_with("retry")) commands.clear();
  }
  return commands;
}

class Journey : public PlayTest, public ::testing::WithParamInterface<int> {
 protected:
  static bool Sees(std::string_view name) { return !SeeAll(name).empty(); }

  /// Says yes to whatever the map asks, until it asks no more.
  void AnswerTheMap() {
    constexpr std::array kAnswers{"ProloguePop/Panel/Next", "GiftEventPop/Panel/Left",
                                  "GiftPop/Panel/Done",     "ReviewPop1/Panel/Left",
                                  "ReviewPop2/Panel/Right", "BlockedStagePop/Panel/BtnAdsFree"};
    Play("until scene Main");
    while (true) {
      // A popup may follow the one just answered, so the map counts as quiet only when a look
      // after this wait finds none.
      Play("wait 2.5");
      const auto* const answer = std::ranges::find_if(kAnswers, Sees);
      if (answer == kAnswers.end()) return;
      ++answered[*answer];
      Play("tap {}", *answer);
    }
  }

  /// The map keeps the next stage in sight.
  void Enter(int stage) {
    Play("tap {}\n wait 1", stage);
    // The first tap may bring up this popup instead of the stage, so the stage is tapped again
    // once the map is quiet.
    if (Sees("BlockedStagePop")) {
      AnswerTheMap();
      Play("tap {}", stage);
    }
    Play("until active QuizPop\n talk\n expect text LV.{} on StageNumber", stage);
  }

  void Solve(int game) {
    if (const Solver::Solve solve = Solver::For(game)) {
      solve(*this);
    } else {
      Play(SolutionOf(game));
    }
    Play("clears\n tilt 0 -0.7 -0.7");
  }

  std::map<std::string, int> answered;
};

TEST_P(Journey, LeadsThroughEveryGameAndHomeToEveryCat) {
  // The seed must be set before the first command, which starts the game.
  options.seed = GetParam();
  std::set<int> games;
  for (int stage = 1; stage <= kLastStage; ++stage) {
    SCOPED_TRACE(fmt::format("stage {}", stage));
    AnswerTheMap();
    ASSERT_NO_THROW(Enter(stage));
    SCOPED_TRACE(fmt::format("game {}", Global::currentGameID));
    // A second meeting with a game fails the test but does not stop the journey.
    EXPECT_TRUE(games.insert(Global::currentGameID).second) << "met before";
    ASSERT_NO_THROW(Solve(Global::currentGameID));
    // With 79 stages this restarts after 11, 22 and so on up to 77, seven times in all.
    Play(stage % kStagesBetweenRestarts == 0 ? "restart 3600" : "tap BtnNextLv");
  }

  AnswerTheMap();
  Play("tap {}\n wait 1\n tap ComingSoonPop/Panel/Done\n wait 1.5", kLastStage + 1);
  Play("tap Home\n until scene Home\n wait 1");
  BoxManager& box = BoxManager::Instance();
  // Both numbers must be the size of the cat list: for 30 cats the text is "30<size=45> /
  // <size=57>30".
  Play("expect text \"{0}<size=45> / <size=57>{0}\"", box.GetNewCats_List().size());
  EXPECT_EQ(answered["GiftPop/Panel/Done"], 7);
  EXPECT_GT(answered["ReviewPop2/Panel/Right"], 0);
  EXPECT_GT(answered["BlockedStagePop/Panel/BtnAdsFree"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, Journey, ::testing::Values(1), ::testing::PrintToStringParamName());

}  // namespace

}  // namespace oona
