#pragma once

#include "engine/ui/button.h"

namespace oona {

/// A button that each click switches on or off.
class Toggle final : public Button {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` when that is a change.
  void SetOn(bool on);

  void OnPointerClick(const PointerEvent& event) override;

  /// Passes the new state.
  Event onValueChanged;

 private:
  void OnEnable() override { Show(); }
  void OnUpdate() override { Show(); }
  void Show() const;

  bool isOn = false;
  Ref<SceneObject> onMark;
  Ref<SceneObject> offMark;
};

}  // namespace oona
