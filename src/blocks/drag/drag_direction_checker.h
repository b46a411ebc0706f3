#pragma once

#include <optional>

#include "app/ui/direction.h"
#include "engine/scene/component.h"

namespace oona {

/// How far a stroke went in a direction, or none when that is less than `needDistance`. Along an axis
/// either way counts, and the result is signed: positive to the left, or downwards.
std::optional<float> MeasureStroke(Direction direction, Vec2 start, Vec2 end, float needDistance);

/// Makes the `ActionObj` beside it count only drags that go far enough in one direction.
class DragDirectionChecker final : public Component {
 public:
  static void Describe(Type<DragDirectionChecker>& type);

  void SetStartPos(Vec2 position) { startPos = position; }
  /// Uses up the press.
  bool DragCheck(Vec2 position);

 private:
  Direction direction = Direction::None;
  float needDistance = 0;
  std::optional<Vec2> startPos;
};

}  // namespace oona
