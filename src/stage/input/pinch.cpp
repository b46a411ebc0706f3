/*
 * Gives the finger distance as a ratio to the first one measured since Reset: 200 at first and 300
 * now make 1.5.
 */
#include "stage/input/pinch.h"

#include "engine/ui/input.h"

namespace oona {

std::optional<float> Pinch::Spread() {
  const std::vector<Touch>& touches = Input::Get().Touches();
  if (touches.size() < 2) return std::nullopt;
  // At least 1, so that fingers on the same spot cannot cause a division by zero later.
  const float distance = std::max(glm::distance(touches[0].position, touches[1].position), 1.0F);
  if (!startDistance) startDistance = distance;
  return distance / *startDistance;
}

}  // namespace oona
