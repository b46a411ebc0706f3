/*
 * Sets up a cake with more candles than places, so that some stand in front of others, and checks
 * the number the player types. GameResult follows the blowing: it sets `isUnlock`, puts out the
 * candles and removes their cover. An extra candle stays marked as hiding another until it is
 * dragged away, and ClickInputButton needs both the unlock and no marks left.
 */
#include "minigames/sensors/birthday_game.h"

#include "engine/core/random.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "minigames/placing.h"
#include "minigames/sensors/outcome.h"

namespace oona {

void BirthdayGameCandleSetter::Describe(Type<BirthdayGameCandleSetter>& type) {
  type.Field("candle", &BirthdayGameCandleSetter::candle).Required();
  type.Field("candleOn", &BirthdayGameCandleSetter::candleOn).Required();
  type.Field("candleOff", &BirthdayGameCandleSetter::candleOff).Required();
  type.Field("smoke1", &BirthdayGameCandleSetter::smoke1).Required();
  type.Field("smoke2", &BirthdayGameCandleSetter::smoke2).Required();
}

void BirthdayGameCandleSetter::Init(int idx, bool isOver) {
  candleIdx = idx;
  isOverUnit = isOver;
  candle->sprite = candleOn;
  smoke1->SetActive(false);
  smoke2->SetActive(false);
}

void BirthdayGameCandleSetter::TurnOff() const {
  candle->sprite = candleOff;
  // Place 0 and the extra candles, whose index is -1, give no smoke. Places 1 and 2 use `smoke2`,
  // 3 and 4 use `smoke1`, with 2 and 4 mirrored.
  if (candleIdx < 1) return;
  // No two places smoke alike.
  SceneObject& smoke = *(candleIdx <= 2 ? smoke2 : smoke1);
  if (candleIdx % 2 == 0) smoke.SetScale({-1, 1});
  smoke.SetActive(true);
}

void BirthdayGameCandleSetter::OnPointerDown(const PointerEvent& event) {
  grip.Take(event);
  // Taken anew at each press, so OnDrag measures one carry and not the sum of several.
  clickedPos = Object().Position();
  if (!Stage().IsScreenBlocked()) offsetPos = PickUp(Object(), event.position);
}

void BirthdayGameCandleSetter::OnDrag(const PointerEvent& event) {
  if (!grip.Has(event) || Stage().IsScreenBlocked()) return;
  Object().SetPosition(event.position + offsetPos);
  // A move of more than 1 clears the mark for good; putting the candle back does not set it again.
  if (glm::distance(clickedPos, Object().Position()) > 1) isOverUnit = false;
}

void BirthdayGame::Describe(Type<BirthdayGame>& type) {
  type.Extends<BlowGame>();
  type.Field("prefCandle", &BirthdayGame::prefCandle).Required();
  type.Field("candleParent", &BirthdayGame::candleParent).Required();
  type.Field("pickedPositions", &BirthdayGame::pickedPositions);
  type.Field("leftFriend", &BirthdayGame::leftFriend).Required();
  type.Field("leftBad", &BirthdayGame::leftBad).Required();
  type.Field("centerNormal", &BirthdayGame::centerNormal).Required();
  type.Field("centerBad", &BirthdayGame::centerBad).Required();
  type.Field("rightFriend", &BirthdayGame::rightFriend).Required();
  type.Field("rightBad", &BirthdayGame::rightBad).Required();
  type.Field("candleLock", &BirthdayGame::candleLock).Required();
  type.Field("inputer", &BirthdayGame::inputer).Required();
  type.Method("SetHotHand", &BirthdayGame::SetHotHand);
  type.Method("ClickInputButton", &BirthdayGame::ClickInputButton);
}

void BirthdayGame::Validate(const Validator& check) const {
  BlowGame::Validate(check);
  // OnStart reads the first five entries by index.
  check.That(pickedPositions.size() >= kPlaces, "needs five pickedPositions");
}

void BirthdayGame::OnStart() {
  const int candleEA = Random::Range(8, 15);
  for (int i = 0; i < candleEA; ++i) {
    // The first five candles fill one place each; with eight in all, the other three land on
    // random places among those.
    const bool isOver = i >= kPlaces;
    SceneObject& candle = prefCandle->Object().Instantiate(candleParent);
    candle.SetPosition(pickedPositions[isOver ? Random::Range(0, kPlaces) : i]->Position());
    candles.emplace_back(candle.Require<BirthdayGameCandleSetter>())->Init(isOver ? -1 : i, isOver);
    candle.SetActive(true);
  }
  // Comes last so that the candles exist before the base game starts, as GameResult goes over
  // them.
  BlowGame::OnStart();
}

void BirthdayGame::GameResult() {
  isUnlock = true;
  SetOffCandles();
  SetHotHand();
  candleLock->SetActive(false);
}

void BirthdayGame::SetOffCandles() const {
  for (const auto& candle : candles) candle->TurnOff();
}

void BirthdayGame::SetHotHand() {
  leftFriend->sprite = leftBad;
  rightFriend->sprite = rightBad;
  centerNormal->SetActive(false);
  centerBad->SetActive(true);
}

void BirthdayGame::ClickInputButton() {
  const bool isAnyHidden = std::ranges::any_of(candles, [](const auto& candle) { return candle->IsOverUnit(); });
  // The text must match exactly: for eight candles, 8 passes and 08 does not. A press before the
  // candles are out passes on false.
  ReportOutcome(Object(), isUnlock && !isAnyHidden && inputer->text == std::to_string(candles.size()));
}

}  // namespace oona
