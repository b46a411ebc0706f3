#pragma once

#include "blocks/wiring.h"
#include "engine/resources/sprite.h"
#include "engine/ui/pointer.h"
#include "minigames/sensors/blow_game.h"

namespace oona {

class Image;
class InputField;

/// A candle that can be dragged about.
class BirthdayGameCandleSetter final : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Type<BirthdayGameCandleSetter>& type);

  /// `idx` is its place on the cake, or -1 when it stands in front of another.
  void Init(int idx, bool isOver);
  void TurnOff() const;
  /// It still hides another candle.
  bool IsOverUnit() const { return isOverUnit; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Ref<Image> candle;
  Sprite candleOn;
  Sprite candleOff;
  Ref<SceneObject> smoke1;
  Ref<SceneObject> smoke2;

  int candleIdx = -1;
  bool isOverUnit = false;
  Grip grip;
  Vec2 clickedPos{0, 0};
  Vec2 offsetPos{0, 0};
};

/// A cake that seems to have five candles. The player blows them out, moves aside those that hide
/// others, and types how many there are.
class BirthdayGame final : public BlowGame {
 public:
  static void Describe(Type<BirthdayGame>& type);

 private:
  static constexpr int kPlaces = 5;

  void Validate(const Validator& check) const override;
  void OnStart() override;
  bool IsDone() const override { return isUnlock; }
  void GameResult() override;

  void SetOffCandles() const;
  /// Startles the party.
  void SetHotHand();
  void ClickInputButton();

  Ref<BirthdayGameCandleSetter> prefCandle;
  Ref<SceneObject> candleParent;
  Objects pickedPositions;
  Ref<Image> leftFriend;
  Sprite leftBad;
  Ref<SceneObject> centerNormal;
  Ref<SceneObject> centerBad;
  Ref<Image> rightFriend;
  Sprite rightBad;
  /// Covers the candles while they burn.
  Ref<SceneObject> candleLock;
  Ref<InputField> inputer;

  std::vector<Ref<BirthdayGameCandleSetter>> candles;
  bool isUnlock = false;
};

}  // namespace oona
