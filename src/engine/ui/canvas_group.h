#pragma once

#include "engine/scene/component.h"

namespace oona {

/// Fades its object and all below it, or takes them out of the pointer's reach. Groups multiply; a
/// disabled one has no effect.
class CanvasGroup final : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }

  float alpha = 1;
  /// When false, the widgets below are still hit but do not react.
  bool interactable = true;
  /// When false, the pointer passes through.
  bool blocksRaycasts = true;

 private:
  void OnAttach() override { Object().ui.group = this; }
};

}  // namespace oona
