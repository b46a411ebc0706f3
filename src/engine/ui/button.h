#pragma once

#include "engine/scene/message.h"
#include "engine/ui/control.h"

namespace oona {

/// Raises `onClick`, and gives way under the finger.
class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  float LookScale() const override { return lookScale; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Event onClick;
  /// 1 keeps it still, as a backdrop that closes a popup should be.
  float pressedScale = 0.94F;

 private:
  void OnDisable() override;
  void OnLateUpdate() override;

  int fingersOn = 0;
  float lookScale = 1;
};

}  // namespace oona
