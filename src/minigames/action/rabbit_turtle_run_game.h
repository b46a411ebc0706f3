#pragma once

#include "engine/scene/component.h"

namespace oona {

class Animator;
class ContactColiderChecker;

/// A race on a hot day. The hare runs by the clock, the tortoise needs a cloud over it, and only a
/// flood, which content brings about, lets it win.
class RabbitTurtleRunGame final : public Component {
 public:
  static void Describe(Type<RabbitTurtleRunGame>& type);

  void Goal();
  void SetGameWin() { SetGameState(true); }
  /// Starts the flood, or lets the tortoise collapse.
  void SetGameState(bool isBool);
  void AccelateRabbit() { rabbitAccel = 20; }

 private:
  void Validate(const Validator& check) const override;
  void OnCreate() override { startRabbitPos = rabbit->AnchoredPosition(); }
  void OnEnable() override;
  Routine MoveRabbit();
  Routine CheckClouds();
  bool IsTurtleCovered() const;

  /// The seconds that the hare takes at its usual pace, and how far it runs.
  float timeLimit = 0;
  float moveRange = 0;
  Ref<SceneObject> rabbit;
  Ref<SceneObject> rain;
  Ref<Animator> gameAni;
  Ref<Animator> rabbitAni;
  Ref<Animator> turtleAni;
  std::vector<Ref<ContactColiderChecker>> clouds;
  float cloudCheckGap = 0;
  /// The seconds that the tortoise can stand the sun.
  float downTimeLimit = 0;

  RoutineHandle coMove;
  RoutineHandle coClouds;
  Vec2 startRabbitPos{0, 0};
  float moveTime = 0;
  float rabbitAccel = 1;
  /// Seconds in the sun.
  float cloudCheckTime = 0;
  bool isRabbitStart = false;
};

/// Lets another object make the hare bolt.
class RabbitTurtleAccelator final : public Component {
 public:
  static void Describe(Type<RabbitTurtleAccelator>& type);

  void AccelateRabbit() { body->AccelateRabbit(); }

 private:
  Ref<RabbitTurtleRunGame> body;
};

}  // namespace oona
