#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Fires its key when the `ActionObj` beside it is held still for long enough.
class LongPressAction final : public Component {
 public:
  static void Describe(Type<LongPressAction>& type);

  void Press(Vec2 position);
  void Drag(Vec2 position);
  void Release(Vec2 position);
  void Cancel() { isChecking = false; }
  void SetEventAction();

 private:
  void OnUpdate() override;
  void OnDisable() override { Cancel(); }
  bool IsHeldLongEnough() const;

  float triggerTime = 0;
  float triggerRange = 0;
  /// Fires on letting go, not while held.
  bool isReleaseEvent = false;
  std::string eventKey;
  bool isResult = false;

  Vec2 checkPos{0, 0};
  double startTime = 0;
  bool isChecking = false;
};

}  // namespace oona
