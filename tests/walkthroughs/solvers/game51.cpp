#include "walkthroughs/solvers/solver.h"

namespace oona {
namespace {

/// Blows, lays every candle out along the wall, and types how many that made.
void SolveGame51(PlayTest& player) {
  player.Play("blow 0.3");
  int count = 0;
  for (const Seen& candle : SeeAll("Candles/Candle")) {
    const Vec2 from = candle.rect.Center();
    player.Play("drag {},{} @{},700 0.1", from.x, from.y, -650 + 100 * count++);
  }
  player.Play("tap Age\n type {}\n tap Answer", count);
}

const Solver kGame51(51, SolveGame51);

}  // namespace
}  // namespace oona
