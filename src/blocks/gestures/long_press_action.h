#pragma once

#include "blocks/wiring.h"
#include "engine/scene/message.h"

namespace oona {

/// Fires its key when the `ActionObj` beside it is held still for long enough. Content shows the hold
/// at work with `onPress`, and with `onStop` that it ended without firing: the finger wandered off,
/// let go too soon, the screen was blocked or the game paused.
class LongPressAction final : public Component {
 public:
  static void Describe(Type<LongPressAction>& type);

  void Press(Vec2 position);
  void Drag(Vec2 position);
  void Release(Vec2 position);
  void Cancel() { Stop(); }
  void SetEventAction();

 private:
  void OnUpdate() override;
  void OnDisable() override { isChecking = false; }
  bool IsHeldLongEnough() const;
  void Stop();

  float triggerTime = 0;
  float triggerRange = 0;
  /// Fires on letting go, not while held.
  bool isReleaseEvent = false;
  std::string eventKey;
  bool isResult = false;
  Event onPress;
  Event onStop;

  Vec2 checkPos{0, 0};
  double startTime = 0;
  bool isChecking = false;
};

}  // namespace oona
