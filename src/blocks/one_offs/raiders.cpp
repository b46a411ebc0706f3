/*
 * Polls contact checkers at a fixed gap and adds up contact time in steps of that gap, changing a
 * face as it grows. The baby's loop asks its checker, and the result is handled in
 * CallbackContactCheck, which ends the scene after a long enough cry. The cat's loop reads its
 * checkers itself and passes the name it finds to Sniff through contactName. Its ending comes
 * separately, from SetCandleOn.
 */
#include "blocks/one_offs/raiders.h"

#include "blocks/gestures/contact_checkers.h"
#include "blocks/reactions/play_action.h"
#include "engine/core/random.h"
#include "stage/game_scene_manager.h"

namespace oona {

void BabyRaiderSetter::Describe(Type<BabyRaiderSetter>& type) {
  using Self = BabyRaiderSetter;
  type.Field("coliderChecker", &Self::coliderChecker).Required();
  type.Field("normalBaby", &Self::normalBaby).Required();
  type.Field("cryBaby", &Self::cryBaby).Required();
  type.Field("checkTimeGap", &Self::checkTimeGap).Required();
  type.Field("cryTimeLimit", &Self::cryTimeLimit);
  type.Field("babyAndMom", &Self::babyAndMom).Required();
  type.Field("babyArea", &Self::babyArea).Required();
  type.Method("CallbackContactCheck", &Self::CallbackContactCheck);
}

Routine BabyRaiderSetter::Watch() {
  while (true) {
    // No check is made while the game is paused.
    if (!Stage().IsGamePause()) coliderChecker->ContactCheck();
    co_await Seconds(checkTimeGap);
  }
}

void BabyRaiderSetter::CallbackContactCheck(bool isContact) {
  DebugLog("-----CallbackContactCheck isContact = {}", isContact);
  Object().Require<Image>().sprite = isContact ? cryBaby : normalBaby;
  // Each call stands for one gap, so it relies on one call per check. With a gap of 0.5 and a
  // limit of 2, the fourth contact in a row brings the mother; a single miss starts again from 0.
  cryTime = isContact ? cryTime + checkTimeGap : 0;
  if (!isContact || cryTime < cryTimeLimit) return;
  babyArea->SetActive(false);
  babyAndMom->Object().SetActive(true);
  babyAndMom->Play();
  Object().SetActive(false);
}

void CandleCatRaiderSetter::Describe(Type<CandleCatRaiderSetter>& type) {
  using Self = CandleCatRaiderSetter;
  type.Field("coliderCheckers", &Self::coliderCheckers);
  type.Field("hateCatAni", &Self::hateCatAni).Required();
  type.Field("goodCatAni", &Self::goodCatAni).Required();
  type.Field("normalCat", &Self::normalCat).Required();
  type.Field("hateCat", &Self::hateCat).Required();
  type.Field("goodCat", &Self::goodCat).Required();
  type.Field("checkTimeGap", &Self::checkTimeGap).Required();
  type.Field("actTimeLimit", &Self::actTimeLimit);
  type.Method("SetCandleOn", &Self::SetCandleOn);
  type.Method("CallbackContactCheckName", &Self::CallbackContactCheckName);
}

void CandleCatRaiderSetter::OnStart() {
  // The upper bound is not included, so the number is 1 to 4.
  correctCandle = fmt::format("Candle{}", Random::Range(1, 5));
  StartRoutine(Watch());
}

Routine CandleCatRaiderSetter::Watch() {
  while (true) {
    if (!Stage().IsGamePause()) contactName = NearCandle();
    Sniff();
    co_await Seconds(checkTimeGap);
  }
}

std::string CandleCatRaiderSetter::NearCandle() const {
  // If several candles touch, the first in the list wins.
  for (const auto& checker : coliderCheckers) {
    if (checker->IsContact()) return checker->Object().Name();
  }
  return "";
}

void CandleCatRaiderSetter::Sniff() {
  Sprite& face = Object().Require<Image>().sprite;
  if (contactName.empty()) {
    // The exchange yields the old face, so the time is reset only if the face had changed. Sniffs
    // too short to change it add up from one contact to the next.
    if (std::exchange(face, normalCat) != normalCat) actTime = 0;
    return;
  }
  actTime += checkTimeGap;
  // The time is not kept per candle: once the limit is reached, moving straight to another candle
  // changes the face at the next step.
  if (actTime >= actTimeLimit) face = contactName == correctCandle ? goodCat : hateCat;
}

// A message of "3" is compared as "Candle3". Any text that doesn't match the chosen candle, an
// empty one included, shows the hating cat.
void CandleCatRaiderSetter::SetCandleOn(const std::string& msg) {
  DebugLog("-----SetCandleOn msg = {}", msg);
  ("Candle" + msg == correctCandle ? goodCatAni : hateCatAni)->SetActive(true);
  Stage().ScreenBlock();
  Object().SetActive(false);
}

}  // namespace oona
