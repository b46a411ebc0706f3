#pragma once

#include <chrono>

namespace oona {

/// Turns the time that passes between pictures into whole steps of the game, on a display of any rate.
class StepPacer {
 public:
  using Duration = std::chrono::duration<double>;

  /// How many steps to run now that `elapsed` more has passed.
  int StepsDue(Duration elapsed);
  Duration UntilNextStep() const;

 private:
  /// In steps. It starts half-way so that jitter does not tip it over.
  double owed = 0.5;
};

}  // namespace oona
