#include "walkthroughs/solvers/solver.h"

namespace oona {
namespace {

void SolveGame24(PlayTest& player) {
  float angle = 0;
  const auto turnBy = [&](float degrees) {
    angle += degrees;
    player.Play("move 0 Dial{:+.0f},{:.0f}", 200 * std::cos(angle * kRadiansPerDegree),
                200 * std::sin(angle * kRadiansPerDegree));
  };
  player.Play("down 0 Dial+200,0");
  // Half a notch first, so that every later move ends in the middle of one.
  turnBy(15);
  for (int notch = 0; notch < 12 && SeeAll("Door/Lamp").empty(); ++notch) turnBy(-30);
  for (int notch = 0; notch < 12; ++notch) turnBy(30);
  player.Play("up 0");
}

const Solver kGame24(24, SolveGame24);

}  // namespace
}  // namespace oona
