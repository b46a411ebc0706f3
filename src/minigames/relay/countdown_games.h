#pragma once

#include "blocks/drag/action_obj.h"
#include "blocks/movers/object_limit_time_mover.h"
#include "engine/animation/animator.h"

namespace oona {

// Games whose animation grows more urgent with each third of the stage's time. They pause the stage
// when they are won, and leave the result to the clip that follows.

/// A cyclist who hears nobody calling until the earphone is pulled far enough out.
class CarefullyBicycleGame final : public Component {
 public:
  static void Describe(Type<CarefullyBicycleGame>& type);

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override { Restart(coChecker, CheckTimer()); }
  void OnUpdate() override;

  Routine CheckTimer();
  void CheckClear();
  void AutoDefaultScale();

  Ref<ActionObj> earPhone;
  /// Where the earphone rests; a sibling of it.
  Ref<SceneObject> earPhonePos;
  float clearDistance = 0;
  /// Shown after a pull that was too short.
  Ref<SceneObject> restoreOn;
  /// What the player may have zoomed.
  Ref<SceneObject> scaler;
  Ref<Animator> caller;
  Ref<SceneObject> normalGroup;
  Ref<SceneObject> goodGroup;

  RoutineHandle coChecker;
  int sequence = 0;
  bool isClear = false;
};

/// A test paper to put right before Mom arrives: every check object must be on by then.
class TestPaperGame final : public Component {
 public:
  static void Describe(Type<TestPaperGame>& type);

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override { Restart(coChecker, CheckTimer()); }

  Routine CheckTimer();
  void CheckObjects() { StartRoutine(DelayCheckObject()); }
  Routine DelayCheckObject();
  void SetQuickClear();
  void CheckResult();

  Objects checkObjs;
  Ref<SceneObject> momOnj;
  Ref<SceneObject> angryOnj;
  Ref<SceneObject> happyOnj;
  Ref<Animator> testPaperAni;
  Ref<ObjectLimitTimeMover> objMover;

  RoutineHandle coChecker;
  int sequence = 0;
};

}  // namespace oona
