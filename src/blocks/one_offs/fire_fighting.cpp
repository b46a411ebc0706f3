/*
 * Plays out a fire scene with two components that both work by starting clips. FireEngineAction
 * brings the panel back if needed, then starts the fire fighter and the fires together. Each
 * FireExtChecker marks itself as out and counts the marks in its list, and the one that reaches
 * checkCount starts the burning house and blocks the screen.
 */
#include "blocks/one_offs/fire_fighting.h"

#include <algorithm>

#include "blocks/movers/move_helper.h"
#include "blocks/wiring.h"
#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {

void FireEngineAction::Describe(Type<FireEngineAction>& type) {
  type.Field("pagingPanel", &FireEngineAction::pagingPanel).Required();
  type.Field("fireFighter", &FireEngineAction::fireFighter).Required();
  type.Field("fires", &FireEngineAction::fires);
  type.Method("SetResultAction", &FireEngineAction::SetResultAction);
}

void FireEngineAction::Validate(const Validator& check) const {
  // SetResultAction requires this component when the panel is off centre, so its absence is
  // reported here.
  check.That(Object().Get<MoveHelper>() != nullptr, "a fire engine needs a MoveHelper");
  if (fireFighter) check.State(&fireFighter->Object(), "Start");
  for (const auto& fire : fires) check.State(&fire->Object(), "Start");
}

void FireEngineAction::SetResultAction() {
  DebugLog("SetResultAction");
  // An offset of up to 1 counts as centred, which spares a glide that nobody would see.
  if (std::abs(pagingPanel->AnchoredPosition().x) > 1) Object().Require<MoveHelper>().Move();
  fireFighter->Play("Start");
  for (const auto& fire : fires) fire->Play("Start");
}

void FireExtChecker::Describe(Type<FireExtChecker>& type) {
  type.Field("checkFires", &FireExtChecker::checkFires);
  type.Field("checkCount", &FireExtChecker::checkCount);
  type.Field("myFire", &FireExtChecker::myFire).Required();
  type.Field("burnHouseAniObj", &FireExtChecker::burnHouseAniObj).Required();
  type.Method("TurnOff", &FireExtChecker::TurnOff);
}

void FireExtChecker::Validate(const Validator& check) const {
  if (myFire) check.State(&myFire->Object(), "Start");
  check.State(burnHouseAniObj, "Start");
}

void FireExtChecker::TurnOff() {
  myFire->Play("Start");
  // Must come before the count, so that this fire is included if it is in its own list. With
  // checkCount at 3, the third one out then sets off the ending.
  isTurnedOff = true;
  if (std::ranges::count_if(checkFires, [](const auto& fire) { return fire->IsTurnedOff(); }) >= checkCount) {
    ShowAndPlay(*burnHouseAniObj);
    Stage().ScreenBlock();
  }
  // Comes last, once the shared ending has been dealt with.
  Object().SetActive(false);
}

}  // namespace oona
