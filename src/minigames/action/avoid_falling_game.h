#pragma once

#include "app/ui/direction.h"
#include "engine/scene/component.h"

namespace oona {

class Animator;

/// One dropped object: it travels in a straight line until it is level with a marker.
class AvoidFallingItem final : public Component {
 public:
  static void Describe(Type<AvoidFallingItem>& type);

  void Init(float newSpeed, SceneObject& end, bool endsWithStage);

 private:
  void Validate(const Validator& check) const override;
  void OnEnable() override;
  Routine MoveItem();

  Direction moveTo = Direction::None;
  Ref<Animator> aniControl;
  std::string startAni;
  /// Played on arrival; without it the object is destroyed there.
  std::string endAni;
  float speed = 0;
  Ref<SceneObject> endPos;
  RoutineHandle coMove;
  bool isTimeGame = false;
};

/// Drops objects at random places, speeds and intervals. The stage's rules judge what they hit.
class AvoidFallingGame final : public Component {
 public:
  static void Describe(Type<AvoidFallingGame>& type);

  void CreateItem();
  void PlayGameOverAni();

 private:
  void Validate(const Validator& check) const override;
  void OnEnable() override;
  void OnStart() override;
  Routine StartDropItems();
  float NextGap();

  /// The ends of the line that objects start on.
  Ref<SceneObject> posTL;
  Ref<SceneObject> posBR;
  std::vector<Ref<SceneObject>> fallings;
  Ref<SceneObject> endPos;
  /// Seconds.
  float dropGapMin = 0;
  float dropGapMax = 0;
  /// Units a frame.
  float speedMin = 0;
  float speedMax = 0;
  /// It ends when the stage does.
  bool isTimeGame = false;
  bool isGenAccelation = false;
  /// With acceleration, the seconds of play after which it pours; 0 is never.
  float forcedGameOverTime = 0;
  float padSpeed = 0;
  Ref<Animator> gameOverCat;

  RoutineHandle coDrop;
  float accelTime = 0;
  float playTime = 0;
};

}  // namespace oona
