#pragma once

#include "support/play_test.h"

namespace oona {

/// Wins a game whose layout is random, by reading the screen. It starts after the opening talk and
/// returns once the result is on its way. One at file scope makes a test of it for several seeds:
///
///     void SolveGame7(PlayTest& player) { player.Play("tap {}", SeeOne("Odd").path); }
///     const Solver kGame7(7, SolveGame7);
class Solver {
 public:
  using Solve = void (*)(PlayTest& player);

  Solver(int game, Solve solve, int seeds = 8);

  /// None for a game whose walkthrough wins on any seed.
  static Solve For(int game);
};

}  // namespace oona
