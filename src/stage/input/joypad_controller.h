#pragma once

#include "engine/scene/component.h"

namespace oona {

/// The four-button pad. Its vector is the sum of the buttons that are held.
class JoypadController final : public Component {
 public:
  static void Describe(Type<JoypadController>& type);

  Vec2 GetPadVector() const { return padVector; }
  /// The corners of the area in which the pad's target may move.
  Vec2 GetTopLeftPosition() const { return topLeft->Position(); }
  Vec2 GetBotRightPosition() const { return botRight->Position(); }

 private:
  template <int kX, int kY>
  void Pressed();
  template <int kX, int kY>
  void Released() {
    padVector -= Vec2(kX, kY);
  }

  Ref<SceneObject> topLeft;
  Ref<SceneObject> botRight;
  Vec2 padVector{0, 0};
};

}  // namespace oona
