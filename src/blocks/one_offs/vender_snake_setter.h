#pragma once

#include "engine/scene/component.h"

namespace oona {

/// Shows one of two layouts of the vending machines, at even odds.
class VenderSnakeSetter final : public Component {
 public:
  static void Describe(Type<VenderSnakeSetter>& type);

 private:
  void OnStart() override;

  Ref<SceneObject> venderSet1;
  Ref<SceneObject> venderSet2;
};

}  // namespace oona
