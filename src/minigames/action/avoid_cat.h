#pragma once

#include "engine/scene/component.h"

namespace oona {

class AvoidCatItem;
class SandglassTimer;

/// Cats to be shooed away with a tap each. The last one dodges until the hourglass has been turned.
class AvoidCat final : public Component {
 public:
  static void Describe(Type<AvoidCat>& type);

  bool IsLastCat() const { return std::ssize(catItems) - pickCount < 2; }
  void AddPickCount() { ++pickCount; }
  /// Also true without an hourglass.
  bool IsClickedTimer() const;
  /// An anchored position in the area.
  Vec2 GetRandomPos() const;
  float GetSlideSpeed() const { return slideSpeed; }
  void PauseTime() const;

 private:
  Ref<SandglassTimer> sandglassTimer;
  Ref<SceneObject> areaTL;
  Ref<SceneObject> areaBR;
  /// Percent of the remaining way in a frame.
  float slideSpeed = 0;
  std::vector<Ref<AvoidCatItem>> catItems;
  int pickCount = 0;
};

/// One of the cats of an `AvoidCat`.
class AvoidCatItem final : public Component {
 public:
  static void Describe(Type<AvoidCatItem>& type);

  void TouchedCat();

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override { moveSpeed = avoidCat->GetSlideSpeed(); }
  void Leave();
  Routine PlaySlideMove();
  Routine DelayObjectOff(float sec);

  Ref<AvoidCat> avoidCat;
  /// How long it plays "Start" before it is gone.
  float delayOff = 0;
  float moveSpeed = 0;
  Vec2 targetPos{0, 0};
  RoutineHandle coSlide;
  bool isLeaving = false;
};

/// Keeps its object from rising above a marker.
class AvoidCatPusher final : public Component {
 public:
  static void Describe(Type<AvoidCatPusher>& type) { type.Field("limitPos", &AvoidCatPusher::limitPos).Required(); }

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> limitPos;
};

}  // namespace oona
