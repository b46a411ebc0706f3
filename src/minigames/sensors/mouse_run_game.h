#pragma once

#include "blocks/wiring.h"

namespace oona {

class PitchAction;

/// A mouse that runs one stretch again and again, at a tenth of its speed while the phone is tilted.
class MouseRunGame final : public Component {
 public:
  static void Describe(Type<MouseRunGame>& type);

 private:
  void OnStart() override { StartRoutine(StartSensorChecker()); }
  void OnUpdate() override;
  Routine StartSensorChecker();

  Ref<PitchAction> sensor;
  /// Shown while the phone is tilted.
  Ref<SceneObject> successSyncer;
  float timeGap = 0.1F;
  Ref<SceneObject> startPos;
  Ref<SceneObject> endPos;
  Ref<SceneObject> mouse;
  /// Units a step.
  float speed = 0;
};

}  // namespace oona
