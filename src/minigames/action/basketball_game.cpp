/*
 * Runs a basketball game of five shots. SetGame prepares a shot and shows the buttons; a button
 * leads to Shoot, which hides them, judges the choice and plays the clips for goal and ball. The
 * goal's MoveEnd event then calls SetGame again, which reports a miss, sets up the next shot or,
 * after the fifth hit, reports the win. correctBtn and isGameOver carry the state from one step to
 * the next.
 */
#include "minigames/action/basketball_game.h"

#include <array>

#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "engine/ui/button.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

constexpr int kHintedShots = 4;
// The fifth and last shot, for which both wheels show the brake.
constexpr int kBrakeShot = kHintedShots + 1;
constexpr Color offCountColor{65 / 255.0F, 241 / 255.0F, 241 / 255.0F, 75 / 255.0F};

/// States by side: where the goal or a stray ball goes, and the goal with the ball in it.
constexpr std::array kSides{"Left", "Center", "Right"};
// Side is the index into both arrays, so their order must follow the enum: kRight is 2, which
// gives "Right" and "RightGoal".
constexpr std::array kGoals{"LeftGoal", "CenterGoal", "RightGoal"};

}  // namespace

void Bastketball3ButtonGame::Describe(Type<Bastketball3ButtonGame>& type) {
  using Self = Bastketball3ButtonGame;
  type.Field("btnLeft", &Self::btnLeft).Required();
  type.Field("btnCenter", &Self::btnCenter).Required();
  type.Field("btnRight", &Self::btnRight).Required();
  type.Field("leftWheel", &Self::leftWheel).Required();
  type.Field("rightWheel", &Self::rightWheel).Required();
  type.Field("imgLeft", &Self::imgLeft);
  type.Field("imgRight", &Self::imgRight);
  type.Field("imgStop", &Self::imgStop);
  type.Field("imgBrake", &Self::imgBrake);
  type.Field("goalMove", &Self::goalMove).Required();
  type.Field("goalOut", &Self::goalOut).Required();
  type.Field("ballCounts", &Self::ballCounts);
  type.Method("ClickedBtnLeft", &Self::ClickedBtnLeft);
  type.Method("ClickedBtnCenter", &Self::ClickedBtnCenter);
  type.Method("ClickedBtnRight", &Self::ClickedBtnRight);
}

void Bastketball3ButtonGame::Validate(const Validator& check) const {
  for (const Side side : {kLeft, kCenter, kRight}) {
    for (const char* state : {"Stop", kSides.at(side), kGoals.at(side)}) check.State(&goalMove->Object(), state);
    for (const char* state : {"Stop", kSides.at(side), "Hide"}) check.State(&goalOut->Object(), state);
  }
}

void Bastketball3ButtonGame::SetGame() {
  DebugLog("---SetGame");
  ShowButtons(true);
  goalMove->Play("Stop");
  goalOut->Play("Stop");
  ++gameSequence;
  // A miss is reported here and not in Shoot, so the clips can play out first.
  if (isGameOver) return Stage().CustomResult_GameOver(gameSequence > kHintedShots ? "BrakeOut" : "WhereToGo");

  if (gameSequence <= kHintedShots) {
    HintNextGoal();
  } else if (gameSequence == kBrakeShot) {
    // Under the brake the goal stays put, so the centre is right.
    correctBtn = kCenter;
    ShowWheels(imgBrake, imgBrake);
  } else {
    Stage().CustomResult(true);
  }
  // Lights one mark for each shot already scored: at shot 3, marks 1 and 2 are white and the
  // others dimmed.
  for (int shot = 1; const auto& count : ballCounts) count->color = shot++ < gameSequence ? kWhite : offCountColor;
}

void Bastketball3ButtonGame::ShowButtons(bool isShown) const {
  for (const auto& button : {btnLeft, btnCenter, btnRight}) button->Object().SetActive(isShown);
}

void Bastketball3ButtonGame::ShowWheels(const Sprite& left, const Sprite& right) const {
  leftWheel->sprite = left;
  rightWheel->sprite = right;
}

void Bastketball3ButtonGame::HintNextGoal() {
  // The offset is added to the last answer and wrapped: from kRight, 2 + 1 = 3 gives 0, kLeft. The
  // first shot counts on from the initial kCenter.
  correctBtn = static_cast<Side>((correctBtn + Random::Range(1, 3)) % 3);
  DebugLog("---correctBtn = {}", static_cast<int>(correctBtn));
  if (correctBtn == kLeft) return ShowWheels(imgLeft, imgLeft);
  if (correctBtn == kRight) return ShowWheels(imgRight, imgRight);

  // Left with kCenter, where the goal must not move. The two wheels differ in every pair, so none
  // can be mistaken for the matching wheels of a left or right answer.
  const std::array<std::pair<Sprite, Sprite>, 5> atOdds{
      {{imgLeft, imgRight}, {imgLeft, imgStop}, {imgRight, imgLeft}, {imgRight, imgStop}, {imgStop, imgLeft}}};
  const auto& [left, right] = Random::Pick(atOdds);
  ShowWheels(left, right);
}

void Bastketball3ButtonGame::Shoot(Side side) {
  DebugLog("---ClickedBtn{} correctBtn = {}", kSides.at(side), static_cast<int>(correctBtn));
  ShowButtons(false);
  PlaySfx(SoundCode::SFX_2);
  // Judged before the clips are chosen, since both lines below depend on it.
  isGameOver = side != correctBtn;
  // The goal goes to the correct side either way. If left is correct and right is pressed, the
  // goal plays "Left" and the ball "Right"; a hit plays "LeftGoal" and hides the stray ball.
  goalMove->Play((isGameOver ? kSides : kGoals).at(correctBtn));
  goalOut->Play(isGameOver ? kSides.at(side) : "Hide");
}

void Bastketball3ButtonGameGaolSetter::Describe(Type<Bastketball3ButtonGameGaolSetter>& type) {
  type.Field("body", &Bastketball3ButtonGameGaolSetter::body).Required();
  type.Method("MoveEnd", &Bastketball3ButtonGameGaolSetter::MoveEnd);
}

}  // namespace oona
