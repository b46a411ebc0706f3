/*
 * Drags Feather to Imp, then taps Clover_1 after checking which picture its Face shows.
 */
#include "walkthroughs/solvers/solver.h"

namespace oona {
namespace {

void SolveGame30(PlayTest& player) {
  player.Play("drag Feather Imp\n wait 1.5\n expect sprite 30/Clover_1 on Clover_1/Face\n tap Clover_1");
}

const Solver kGame30(30, SolveGame30);

}  // namespace
}  // namespace oona
