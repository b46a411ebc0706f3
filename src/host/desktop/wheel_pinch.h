#pragma once

#include "engine/core/math.h"

namespace oona {

enum class TouchPhase;

/// The mouse wheel as a pinch: fingers 0 and 1 come down around the pointer, part or close as the wheel
/// turns, and leave once it rests.
class WheelPinch {
 public:
  /// Away from the player spreads the fingers. They stay away from anything that a mere press would set off.
  void Turn(Vec2 pointer, float notches);
  /// Once a step, before it runs.
  void Advance();
  /// Takes the fingers away, without a click.
  void Stop();
  bool IsActive() const { return stage != Stage::Idle; }

 private:
  enum class Stage { Idle, Landing, Gripping, Pinching };

  void Place(TouchPhase phase) const;

  Stage stage = Stage::Idle;
  Vec2 center{0, 0};
  /// Factors of the distance at which the fingers came down.
  float spread = 1;
  float wantedSpread = 1;
  int restingSteps = 0;
};

}  // namespace oona
