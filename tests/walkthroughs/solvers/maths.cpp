/*
 * Solves three games by reading numbers or positions off the screen and working out where to tap.
 */
#include <algorithm>
#include <cstdio>

#include "walkthroughs/solvers/solver.h"

namespace oona {
namespace {

/// Works the question out; a door is named after its number.
void SolveGame16(PlayTest& player) {
  int a = 0;
  int b = 0;
  int c = 0;
  ASSERT_EQ(std::sscanf(SeeOne("Question").text->c_str(), "%d + %d X %d =", &a, &b, &c), 3);
  // For "2 + 3 X 4 =" the right door is 14, and 20, from adding first, must be there too.
  EXPECT_EQ(SeeAll(std::to_string((a + b) * c)).size(), 1) << "the hasty answer is on offer";
  player.Play("tap {}", a + b * c);
}

void SolveGame33(PlayTest& player) {
  int a = 0;
  int b = 0;
  ASSERT_EQ(std::sscanf(SeeOne("Question").text->c_str(), "%d + %d =", &a, &b), 2);
  const std::string sum = SeeOne(std::to_string(a + b)).path;
  const std::string hinges = SeeOne("Hinges").path;
  // Cutting the path at its last slash gives the door that holds the hinges, which must not be the
  // one with the sum.
  const std::string hinged = hinges.substr(0, hinges.rfind('/'));
  EXPECT_NE(hinged, sum);
  player.Play("tap {}", hinged);
}

/// Climbs up from the claw marks.
void SolveGame67(PlayTest& player) {
  std::vector<Seen> rungs = SeeAll("Rung");
  std::ranges::sort(rungs, {}, [](const Seen& rung) { return rung.rect.min.y; });
  float x = SeeOne("Scratch").rect.Center().x;
  for (const Seen& rung : rungs) {
    // A rung met on the way up carries the climber to its other end, mirrored about its center: at
    // 120 on a rung from 100 to 300, x becomes 280.
    if (rung.rect.min.x < x && x < rung.rect.max.x) x = 2 * rung.rect.Center().x - x;
  }
  player.Play("tap {},{}", x, SeeAll("Starter").front().rect.Center().y);
}

const Solver kGame16(16, SolveGame16);
const Solver kGame33(33, SolveGame33);
const Solver kGame67(67, SolveGame67);

}  // namespace
}  // namespace oona
