#pragma once

#include "minigames/sensors/blow_game.h"

namespace oona {

class ObjectLimitTimeMover;

/// One shout scares off a ghost that is drawing nearer. The clip of its flight reports the result.
class GhostComingGame final : public BlowGame {
 public:
  static void Describe(Type<GhostComingGame>& type);

 private:
  bool IsDone() const override { return isOnce; }
  void GameResult() override;
  void StopGhostAni();

  Ref<SceneObject> normalGhost;
  Ref<SceneObject> clearAniObj;
  Ref<ObjectLimitTimeMover> timeMover;
  bool isOnce = false;
};

}  // namespace oona
