/*
 * Sets an object's place or facing: one component picks a random marker once at the start, the
 * other mirrors the scale whenever it is given a joypad force.
 */
#include "blocks/movers/placement_setters.h"

#include "engine/core/random.h"

namespace oona {

void RandomPositionSetter::Describe(Type<RandomPositionSetter>& type) {
  type.Field("randomPositions", &RandomPositionSetter::randomPositions);
  type.Field("offset", &RandomPositionSetter::offset);
}

void RandomPositionSetter::OnStart() {
  // An empty list leaves the object where it is, as there is nothing to pick from.
  if (!randomPositions.empty())
    Object().SetAnchoredPosition(Random::Pick(randomPositions)->AnchoredPosition() + offset);
}

void PadLocationSetter::Describe(Type<PadLocationSetter>& type) {
  type.Field("isUseHorizontal", &PadLocationSetter::isUseHorizontal);
  type.Field("isLeftIsFlip", &PadLocationSetter::isLeftIsFlip);
  type.Field("isUseVertical", &PadLocationSetter::isUseVertical);
  type.Field("isUpIsFlip", &PadLocationSetter::isUpIsFlip);
}

void PadLocationSetter::SetPadForce(Vec2 force) const {
  Vec2 scale = Object().Scale();
  // Only the sign changes, so the size is kept: with isLeftIsFlip, a force of -0.4 turns a scale
  // of 1.5 into -1.5. A force of 0 keeps the last facing.
  if (isUseHorizontal && force.x != 0) scale.x = std::copysign(scale.x, isLeftIsFlip ? force.x : -force.x);
  if (isUseVertical && force.y != 0) scale.y = std::copysign(scale.y, isUpIsFlip ? force.y : -force.y);
  Object().SetScale(scale);
}

}  // namespace oona
