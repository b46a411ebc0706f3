/*
 * Holds four candles to the cat in turn, remembers those that give it a sprite ending in "Happy",
 * and drags the match to the only one.
 */
#include "walkthroughs/solvers/solver.h"

namespace oona {
namespace {

void SolveGame46(PlayTest& player) {
  std::vector<int> liked;
  for (int candle = 1; candle <= 4; ++candle) {
    player.Play("down 0 Candle{}\n move 0 Cat\n until no sprite Pudding/Sit on Cat within 1", candle);
    if (SeeOne("Cat").sprite->ends_with("Happy")) liked.push_back(candle);
    // The cat must sit again first, or the next candle would be judged by this one's reaction.
    player.Play("up 0\n until sprite Pudding/Sit on Cat within 1");
  }
  ASSERT_EQ(liked.size(), 1);
  player.Play("drag Match Candle{}", liked.front());
}

const Solver kGame46(46, SolveGame46, 6);

}  // namespace
}  // namespace oona
