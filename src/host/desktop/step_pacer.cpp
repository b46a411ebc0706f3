#include "host/desktop/step_pacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_time.h"

namespace oona {

int StepPacer::StepsDue(Duration elapsed) {
  // After a stall the game goes on from where it was, and does not rush to catch up.
  constexpr double kMostSteps = 6;
  owed += std::min(elapsed.count() * Time::kStepsPerSecond, kMostSteps);
  return static_cast<int>(std::floor(std::exchange(owed, owed - std::floor(owed))));
}

StepPacer::Duration StepPacer::UntilNextStep() const { return Duration((1 - owed) / Time::kStepsPerSecond); }

}  // namespace oona
