#pragma once

#include "engine/scene/component.h"

namespace oona {

/// Finishes a pinch-out by itself once the player has shrunk its target far enough.
class FXMovieSetter final : public Component {
 public:
  static void Describe(Type<FXMovieSetter>& type);

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override { StartRoutine(Watch()); }
  Routine Watch();

  Ref<SceneObject> checkTarget;
};

}  // namespace oona
