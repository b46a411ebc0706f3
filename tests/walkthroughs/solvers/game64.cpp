/*
 * Taps the button named after today, using Weekday() as an index that counts from Sunday at 0.
 */
#include "engine/core/date_time.h"
#include "walkthroughs/solvers/solver.h"

namespace oona {
namespace {

void SolveGame64(PlayTest& player) {
  constexpr std::array kButtons{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  player.Play("tap {}", kButtons.at(DateTime::Now().Weekday()));
}

const Solver kGame64(64, SolveGame64, 2);

}  // namespace
}  // namespace oona
