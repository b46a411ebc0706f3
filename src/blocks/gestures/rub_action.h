#pragma once

#include "blocks/wiring.h"
#include "engine/ui/pointer.h"

namespace oona {

/// Sends a message once a finger has rubbed far enough in one go.
class RubAction final : public Component, public DragHandler {
 public:
  static void Describe(Type<RubAction>& type);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Validate(const Validator& check) const override;

  float needDistance = 0;
  Ref<SceneObject> target;
  std::string methodName;
  std::string methodValue;
  bool isEventEnd = false;

  Grip grip;
  Vec2 memoPos{0, 0};
  float moveDistance = 0;
  float nextSound = 0;
  bool isEnded = false;
};

}  // namespace oona
