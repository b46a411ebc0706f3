#pragma once

#include <optional>

namespace oona {

/// Measures a two-finger pinch in the course of one drag.
class Pinch {
 public:
  /// How far apart the first two fingers are, relative to when they were first seen together; none
  /// while there are not two.
  std::optional<float> Spread();
  void Reset() { startDistance.reset(); }

 private:
  std::optional<float> startDistance;
};

}  // namespace oona
