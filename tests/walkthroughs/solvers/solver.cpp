/*
 * Keeps the solvers by game number and registers a test for each of their seeds. Such a test
 * enters the game, lets the solver play, and expects the clear.
 */
#include "walkthroughs/solvers/solver.h"

#include <map>

namespace oona {
namespace {

std::map<int, Solver::Solve>& Solvers() {
  // A local static is built on first use, so solvers at file scope elsewhere can register in
  // whatever order they are constructed.
  static std::map<int, Solver::Solve> solvers;
  return solvers;
}

class SolvedGame : public PlayTest {
 public:
  SolvedGame(int id, int seed) : id(id) { options.seed = seed; }

 private:
  void TestBody() override {
    Play("game {}\n talk", id);
    Solver::For(id)(*this);
    Play("clears");
  }

  int id;
};

}  // namespace

Solver::Solver(int game, Solve solve, int seeds) {
  Solvers()[game] = solve;
  for (int seed = 1; seed <= seeds; ++seed) {
    ::testing::RegisterTest("Solver", fmt::format("game{}/seed{}", game, seed).c_str(), nullptr, nullptr, __FILE__,
                            __LINE__, [=]() -> SolvedGame* { return new SolvedGame(game, seed); });
  }
}

// Looking before indexing keeps an unknown game from adding an empty entry to the map.
Solver::Solve Solver::For(int game) { return Solvers().contains(game) ? Solvers()[game] : nullptr; }

}  // namespace oona
