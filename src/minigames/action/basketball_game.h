#pragma once

#include "engine/ui/image.h"

namespace oona {

class Animator;
class Button;

/// Five shots at a goal that rolls off as the ball flies. Its two wheels tell where to: it moves only
/// when both turn the same way.
class Bastketball3ButtonGame final : public Component {
 public:
  static void Describe(Type<Bastketball3ButtonGame>& type);

  /// Sets up the next shot, or reports the result.
  void SetGame();
  void ClickedBtnLeft() { Shoot(kLeft); }
  void ClickedBtnCenter() { Shoot(kCenter); }
  void ClickedBtnRight() { Shoot(kRight); }

 private:
  enum Side { kLeft, kCenter, kRight };

  void Validate(const Validator& check) const override;
  void OnStart() override { SetGame(); }
  void ShowButtons(bool isShown) const;
  void ShowWheels(const Sprite& left, const Sprite& right) const;
  void HintNextGoal();
  void Shoot(Side side);

  Ref<Button> btnLeft;
  Ref<Button> btnCenter;
  Ref<Button> btnRight;
  Ref<Image> leftWheel;
  Ref<Image> rightWheel;
  Sprite imgLeft;
  Sprite imgRight;
  Sprite imgStop;
  Sprite imgBrake;
  Ref<Animator> goalMove;
  /// The ball that misses.
  Ref<Animator> goalOut;
  std::vector<Ref<Image>> ballCounts;

  /// The number of the present shot, from 1.
  int gameSequence = 0;
  Side correctBtn = kCenter;
  /// The last shot missed.
  bool isGameOver = false;
};

/// On the goal, whose clips end with the event `MoveEnd`.
class Bastketball3ButtonGameGaolSetter final : public Component {
 public:
  static void Describe(Type<Bastketball3ButtonGameGaolSetter>& type);

  void MoveEnd() { body->SetGame(); }

 private:
  Ref<Bastketball3ButtonGame> body;
};

}  // namespace oona
