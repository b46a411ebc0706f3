#pragma once

#include "engine/scene/component.h"

namespace oona {

class Image;
class Text;

/// A countdown in the shape of an hourglass, which the player can turn over.
class SandglassTimer final : public Component {
 public:
  static void Describe(Type<SandglassTimer>& type);

  /// The first turn fills it up; after that it holds what had run through.
  void ReverseTime();
  /// Stops it for good.
  void PauseTime() { isPuase = true; }
  bool IsPause() const;
  /// It has been turned at least once.
  bool IsClickedTimer() const { return isClickedTimer; }
  float GetTime() const { return time; }
  float GetMaxTime() const { return startTime; }

 private:
  static constexpr float gapTime = 0.5F;

  void OnEnable() override;
  Routine RunDown();

  Ref<Text> timeTxt;
  float startTime = 0;
  /// Running out is a fail.
  bool isCustomResult = false;

  RoutineHandle coObjTimer;
  float time = 0;
  bool isPuase = false;
  bool isClickedTimer = false;
};

/// Shows an hourglass's time as the sand in its two bulbs.
class SandglassSetter final : public Component {
 public:
  static void Describe(Type<SandglassSetter>& type);

 private:
  void OnUpdate() override;

  Ref<SandglassTimer> timer;
  Ref<Image> sandUp;
  Ref<Image> sandDown;
  bool isReverse = false;
};

}  // namespace oona
