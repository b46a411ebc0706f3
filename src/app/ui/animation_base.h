#pragma once

#include "engine/core/game_time.h"
#include "engine/scene/component.h"

namespace oona {

/// A timed animation that lives in a field of a component and runs on `targetObject`, so that it
/// ends with that object.
template <class T>
class AnimationBase {
 public:
  virtual ~AnimationBase() = default;

  static void Describe(Type<AnimationBase>& type) {
    type.Field("delay", &AnimationBase::delay);
    type.Field("duration", &AnimationBase::duration);
  }

  void Play(float addDelay = 0) {
    targetObject->Object().SetActive(true);
    Stop();
    playRoutine_outer = targetObject->StartRoutine(PlayAfter(delay + addDelay));
  }

  virtual void Stop() {
    Component::StopRoutine(std::exchange(playRoutine_outer, {}));
    Component::StopRoutine(std::exchange(playRoutine_inner, {}));
  }

  bool IsPlay() const { return playRoutine_outer.IsRunning(); }
  virtual float GetDuration() const { return duration; }

  /// Set by the component that holds the animation.
  Ref<T> targetObject;
  float delay = 0;
  float duration = 0;

 protected:
  /// Poses once a frame, ending on a progress of exactly 1.
  virtual Routine PlayRoutine() {
    const int steps = std::max(1, Time::StepsFor(duration));
    for (int step = 1; step <= steps; ++step) {
      Pose(static_cast<float>(step) / static_cast<float>(steps));
      co_await NextFrame();
    }
  }

  virtual void Pose(float progress) = 0;

 private:
  Routine PlayAfter(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    playRoutine_inner = targetObject->StartRoutine(PlayRoutine());
    co_await Seconds(GetDuration());
  }

  RoutineHandle playRoutine_outer;
  RoutineHandle playRoutine_inner;
};

}  // namespace oona
