#pragma once

#include "blocks/wiring.h"
#include "engine/resources/sprite.h"
#include "engine/ui/pointer.h"

namespace oona {

/// Tells whether a finger is holding a resting die.
class ShakeDiceGameSensor final : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Type<ShakeDiceGameSensor>& type);

  bool IsClicked() const { return isClicked; }
  void SetClickOff() { isClicked = false; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { SetClickOff(); }

 private:
  /// A finger that strays this far has let go; 0 is never.
  float clickDistance = 0;
  bool isClicked = false;
};

/// Two loaded dice, rolled by shaking: exactly one shows six, unless a finger holds that one down.
class ShakeDiceGame final : public Component {
 public:
  static void Describe(Type<ShakeDiceGame>& type);

  /// That die comes to rest.
  void SetDice(bool is_leftDice);

 private:
  static constexpr int kSix = 6;

  void Validate(const Validator& check) const override;
  void OnStart() override;
  void ShakeIt();
  void DrawFaces();
  bool IsDoubleSix() const { return leftDiceVal == kSix && rightDiceVal == kSix; }

  Ref<ShakeDiceGameSensor> leftDice;
  Ref<ShakeDiceGameSensor> rightDice;
  /// Shown in their place while they roll.
  Ref<SceneObject> leftShakeDice;
  Ref<SceneObject> rightShakeDice;
  std::vector<Sprite> diceImgs;

  int leftDiceVal = 1;
  int rightDiceVal = kSix;
  bool isShakeIt = false;
  /// The running roll is the last.
  bool isGameOver = false;
};

/// On a rolling die, whose clip ends with the event `EndAni`.
class ShakeDiceGameAniObj final : public Component {
 public:
  static void Describe(Type<ShakeDiceGameAniObj>& type);

 private:
  void EndAni() { body->SetDice(isLeftDice); }

  Ref<ShakeDiceGame> body;
  bool isLeftDice = false;
};

}  // namespace oona
