#pragma once

#include <array>

#include "blocks/wiring.h"

namespace oona {

/// How the phone is held: upright, upside down, screen up, screen down, or on one of its sides.
enum class DiviceDirection { Up, Down, Front, Back, Left, Right };
constexpr auto NamesOf(DiviceDirection /*tag*/) { return std::array{"Up", "Down", "Front", "Back", "Left", "Right"}; }

/// Fires its key, again and again, while the phone is held tilted one way.
class PitchAction final : public Component {
 public:
  static void Describe(Type<PitchAction>& type);

  /// It has been tilted for long enough, whether or not the need is met.
  bool IsPitchOK() const { return isPitchOK; }
  bool IsNeedTargetDone() const { return AreAll(needObjects, isGameObjActiveTarget); }

 private:
  static constexpr float CHECK_TIME = 0.1F;

  void OnEnable() override { Restart(coAccel, Watch()); }
  Routine Watch();
  bool IsTilted() const;
  void Check();

  DiviceDirection direction = DiviceDirection::Up;
  std::string targetKeyID;
  /// How far from all the way still counts: from 0 to 1.
  float sensorRate = 0;
  float sensorResultDelay = 0;
  bool isActionEnd = false;
  Objects needObjects;
  bool isGameObjActiveTarget = false;

  RoutineHandle coAccel;
  /// Checks in a row that found it tilted.
  int heldChecks = 0;
  bool isPitchOK = false;
  bool isEnded = false;
};

}  // namespace oona
