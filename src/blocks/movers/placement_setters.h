#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Starts its object at one of several places, by chance.
class RandomPositionSetter final : public Component {
 public:
  static void Describe(Type<RandomPositionSetter>& type);

 private:
  void OnStart() override;

  Objects randomPositions;
  Vec2 offset{0, 0};
};

/// Turns the joypad's target to face the way it goes.
class PadLocationSetter final : public Component {
 public:
  static void Describe(Type<PadLocationSetter>& type);

  void SetPadForce(Vec2 force) const;

 private:
  bool isUseHorizontal = false;
  bool isLeftIsFlip = false;
  bool isUseVertical = false;
  bool isUpIsFlip = false;
};

}  // namespace oona
