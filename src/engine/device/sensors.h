#pragma once

#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace oona {

class WallClock {
 public:
  virtual ~WallClock() = default;

  virtual DateTime Now() const = 0;
};

/// Readings in g along the screen's axes: x to the right, y up, z out of the glass.
class MotionSensor {
 public:
  /// What a phone reads that is held the usual way, leaning back a little.
  static constexpr Vec3 kAtRest{0, -0.7F, -0.7F};

  virtual ~MotionSensor() = default;

  /// Points to the ground while the phone is still: (0, -1, 0) upright, (-1, 0, 0) on its left side.
  virtual Vec3 Acceleration() const = 0;

  virtual void SetGyroscopeEnabled(bool isEnabled) = 0;
  /// What the hand adds to gravity; zero while the gyroscope is off.
  virtual Vec3 UserAcceleration() const = 0;
};

}  // namespace oona
