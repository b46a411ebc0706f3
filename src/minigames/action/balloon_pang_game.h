#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Won when the seller still has all his balloons a moment after content has asked for the check.
class BalloonPangGame final : public Component {
 public:
  static void Describe(Type<BalloonPangGame>& type);

  /// Only the first call counts.
  void StartDelayCheck();

 private:
  Routine DelayResultCheck();

  Objects checkObjs;
  Ref<SceneObject> normalMan;
  Ref<SceneObject> sadMan;
  RoutineHandle coChecker;
};

}  // namespace oona
