/*
 * Measures a stroke against a direction and a least distance, and lets one press be checked once.
 */
#include "blocks/drag/drag_direction_checker.h"

namespace oona {

std::optional<float> MeasureStroke(Direction direction, Vec2 start, Vec2 end, float needDistance) {
  const Vec2 back = start - end;
  // Indexed by the value of Direction, so the order must match that enum. Taking start minus end
  // makes leftward positive: from x 100 to x 40, back.x is 60.
  const std::array byDirection{glm::length(back), back.x, back.y, back.x, -back.x, -back.y, back.y};
  const float distance = byDirection.at(static_cast<size_t>(direction));
  const bool isAxis = direction == Direction::Horizontal || direction == Direction::Vertical;
  if ((isAxis ? std::abs(distance) : distance) < needDistance) return std::nullopt;
  return distance;
}

void DragDirectionChecker::Describe(Type<DragDirectionChecker>& type) {
  type.Field("direction", &DragDirectionChecker::direction);
  type.Field("needDistance", &DragDirectionChecker::needDistance);
}

bool DragDirectionChecker::DragCheck(Vec2 position) {
  // Taking the start out means that a second check fails until SetStartPos is called again. The
  // result tests whether a stroke was measured, not its value, so a length of 0 passes when
  // needDistance is 0.
  const auto start = std::exchange(startPos, std::nullopt);
  return start && MeasureStroke(direction, *start, position, needDistance);
}

}  // namespace oona
