#pragma once

#include "engine/animation/animator.h"

namespace oona {

// Games that only pass the content's events on to its animations.

/// A barrel that can be turned round, and that goes off at the fifth sword.
class CaskManGame final : public Component {
 public:
  static void Describe(Type<CaskManGame>& type);

 private:
  void Validate(const Validator& check) const override;

  void CountUpSword();
  void FrontToBack() { caskAni->Play("Front"); }
  void BackToFront() { caskAni->Play("Back"); }

  Ref<Animator> caskAni;
  Ref<SceneObject> gameOverOn;
  int swordCount = 0;
};

/// A crossroads: plays the walk down one way together with what waits there.
class WayPointGame final : public Component {
 public:
  static void Describe(Type<WayPointGame>& type);

 private:
  void Validate(const Validator& check) const override;

  void MoveLeft();
  void MoveRight();

  Ref<Animator> moveAni;
  Ref<Animator> leftResult;
  Ref<Animator> rightResult;
};

/// A marker for content; it does nothing.
class CeilingCatGame final : public Component {
 public:
  static void Describe(Type<CeilingCatGame>& /*type*/) {}
};

}  // namespace oona
