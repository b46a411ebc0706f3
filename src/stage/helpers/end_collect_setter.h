#pragma once

#include "engine/scene/component.h"

namespace oona {

/// Puts a released object somewhere in a collection area, with one of several looks.
class EndCollectSetter final : public Component {
 public:
  static void Describe(Type<EndCollectSetter>& type);

  void SetRandomPositionInEndRect(SceneObject& traget) const;

 private:
  void Validate(const Validator& check) const override;

  Ref<SceneObject> endRect;
  std::vector<Sprite> endSprites;
  std::vector<Vec2> endsSizes;
};

}  // namespace oona
