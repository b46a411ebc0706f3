#include <algorithm>

#include "walkthroughs/solvers/solver.h"

namespace oona {
namespace {

/// Lets the yard fill up, and taps the ball when no chick is passing in front of it.
void SolveGame35(PlayTest& player) {
  player.Play("wait 4");
  const Vec2 ball = SeeOne("Ball").rect.Center();
  const auto isNear = [ball](const Seen& chick) { return glm::distance(chick.rect.Center(), ball) < 120; };
  ASSERT_FALSE(SeeAll("Walker").empty());
  for (int look = 0; look < 100 && std::ranges::any_of(SeeAll("Walker"), isNear); ++look) player.Play("wait 0.1");
  player.Play("tap Ball");
}

const Solver kGame35(35, SolveGame35, 4);

}  // namespace
}  // namespace oona
