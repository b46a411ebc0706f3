#pragma once

#include "blocks/drag/action_obj.h"

namespace oona {

/// A topping that must be carried far from its place, and that snaps back when let go too near.
class PlayGroundInBearGame final : public Component {
 public:
  static void Describe(Type<PlayGroundInBearGame>& type);

 private:
  void OnStart() override { StartRoutine(CheckDistance()); }
  Routine CheckDistance();

  /// At rest its anchored position is zero.
  Ref<ActionObj> topping;
  float safeDistance = 0;
  Ref<SceneObject> resultOn;
};

}  // namespace oona
