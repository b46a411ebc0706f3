#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace oona {

/// How long one shake of the phone lasts.
inline constexpr int kShakeSteps = 30;

/// What the hand adds to gravity `step` steps into a hard shake. It swings round every tenth of a
/// second, so any two samples that far apart differ by more than the dullest detector asks for,
/// and so does the first one from rest.
inline Vec3 ShakeAcceleration(int64_t step) {
  constexpr int kStepsPerSwing = 6;
  constexpr Vec3 kSwing{5, 5, 5};
  return step / kStepsPerSwing % 2 == 0 ? kSwing : -kSwing;
}

}  // namespace oona
