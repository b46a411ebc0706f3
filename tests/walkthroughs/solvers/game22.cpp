#include <algorithm>
#include <cmath>

#include "walkthroughs/solvers/solver.h"

namespace oona {
namespace {

/// How far the cat may run to the right; of equally safe runs the first is taken.
constexpr float kRuns[] = {0, 70, -70, 150, -150, 280, -280, 420, -420};

/// The frames from now in which a burr may be level with the cat, and how far to its right it is.
struct Threat {
  float from;
  float to;
  float x;
};

std::vector<Threat> SeeThreats(Vec2 cat) {
  std::vector<Threat> threats;
  for (const Seen& burr : SeeAll("Check")) {
    const Vec2 offset = burr.rect.Center() - cat;
    if (offset.y > -110) threats.push_back({(offset.y - 80) / 12, (offset.y + 100) / 9, offset.x});
  }
  return threats;
}

/// How long a cat that runs that far and stays is left in peace.
float SafeFrames(float way, const std::vector<Threat>& threats) {
  const auto runBy = [way](float frames) { return std::copysign(std::clamp(frames * 11, 0.0F, std::abs(way)), way); };
  float safe = 1000;
  for (const Threat& threat : threats) {
    const auto [left, right] = std::minmax({runBy(threat.from), runBy(threat.to)});
    if (threat.x > left - 140 && threat.x < right + 140) safe = std::min(safe, threat.from);
  }
  return safe;
}

/// Looks ten times a second, and takes the shortest run to safety.
void SolveGame22(PlayTest& player) {
  const float middle = playtest::Locate("@0,0").x;
  while (SeeAll("ScreenBlock").empty()) {
    const Vec2 cat = SeeOne("Cat").rect.Center();
    const auto threats = SeeThreats(cat);
    const float way = *std::ranges::max_element(
        kRuns, {}, [&](float run) { return std::abs(cat.x + run - middle) > 630 ? -1000 : SafeFrames(run, threats); });
    if (way != 0) player.Play("hold Joypad2/Pad{} {}", way < 0 ? "Left" : "Right", std::abs(way) / 660);
    player.Play("wait 0.1");
  }
}

const Solver kGame22(22, SolveGame22, 4);

}  // namespace
}  // namespace oona
