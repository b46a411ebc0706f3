#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace oona {

/// Keeps a cat from being higher than this object, which presses it down as it sinks.
class CatPusher final : public Component {
 public:
  static void Describe(Type<CatPusher>& type);

 private:
  void OnUpdate() override;

  Ref<SceneObject> targetCat;
  /// Shown from the first push on.
  Sprite pushedCatImg;
  bool isPushed = false;
};

}  // namespace oona
