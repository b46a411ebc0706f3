/*
 * Revisits game 68 until both endings have been played on each side, judged by where Tail lies
 * relative to Plug.
 */
#include <set>

#include "support/play_test.h"

namespace oona {
namespace {

TEST_F(PlayTest, TheSnakeLivesOnEitherSideAndEachSideHasBothEndings) {
  std::set<bool> failedOn;
  std::set<bool> clearedOn;
  for (int visit = 0; visit < 16 && clearedOn.size() < 2; ++visit) {
    Play("game 68\n wait 0.1");
    if (!SeeAll("QuizPop").empty()) Play("talk");
    const bool isLeft = SeeOne("Tail").rect.Center().x < SeeOne("Plug").rect.Center().x;
    // A side's first visit fails and its second clears; later ones do nothing.
    if (failedOn.insert(isLeft).second) {
      Play("drag Coin CakeMachine\n fails RunSnake");
    } else if (clearedOn.insert(isLeft).second) {
      Play("drag Coin JellyMachine\n clears");
    }
  }
  EXPECT_EQ(clearedOn.size(), 2);
}

}  // namespace
}  // namespace oona
