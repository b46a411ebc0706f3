#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Moves and scales its object as time runs out: its own time, or the stage's.
class ObjectLimitTimeMover final : public Component {
 public:
  static void Describe(Type<ObjectLimitTimeMover>& type);

  /// Stops it, and the stage's clocks with it.
  void PauseTime(const std::string& msg = "");
  void SetPause() { isPause = true; }
  bool IsPause() const;
  float GetTargetScale() const { return targetScale; }
  Vec2 GetTargetPosition() const { return targetPos; }

 private:
  void OnStart() override;
  Routine RunOut(float startTime, float time);

  bool isSyncTime = false;
  float limitTime = 0;
  float targetScale = 1;
  /// Anchored.
  Vec2 targetPos{0, 0};
  /// Seconds between two moves.
  float refreshGap = 0;
  bool isTimerResult = false;
  std::string targetKey;
  bool isPause = false;
};

}  // namespace oona
