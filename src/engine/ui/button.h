#pragma once

#include "engine/scene/message.h"
#include "engine/ui/control.h"

namespace oona {

/// Raises `onClick`, and gives way under the finger.
class Button : public Control, public ClickHandler {
 public:
  static void Describe(Type<Button>& type);

  /// The factor by which it is drawn smaller just now. The object's own scale is never touched, so
  /// clips and code are free to use that, and the button does not shrink away from the finger.
  float LookScale() const { return lookScale; }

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
