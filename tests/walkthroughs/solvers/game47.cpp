/*
 * Fires five shots, each aimed by the wheels: to the left or right when both show the same sprite
 * with that ending, and to the center otherwise.
 */
#include "walkthroughs/solvers/solver.h"

namespace oona {
namespace {

void SolveGame47(PlayTest& player) {
  for (int shot = 0; shot < 5; ++shot) {
    player.Play("until active ShootCenter");
    const std::string wheel = *SeeOne("LeftWheel").sprite;
    const bool doAgree = wheel == SeeOne("RightWheel").sprite;
    const char* side = "Center";
    if (doAgree && wheel.ends_with("Left")) side = "Left";
    if (doAgree && wheel.ends_with("Right")) side = "Right";
    player.Play("tap Shoot{}", side);
  }
}

const Solver kGame47(47, SolveGame47, 4);

}  // namespace
}  // namespace oona
