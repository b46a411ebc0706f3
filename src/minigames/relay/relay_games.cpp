/*
 * Connects named events from content to animators and result objects. The barrel game keeps one
 * count, of swords, while the crossroads game keeps no state, so its calls just start a pair of
 * clips. The Validate methods check that the animators have the states played here by name.
 */
#include "minigames/relay/relay_games.h"

#include "engine/resources/validator.h"

namespace oona {

void CaskManGame::Describe(Type<CaskManGame>& type) {
  type.Field("caskAni", &CaskManGame::caskAni).Required();
  type.Field("gameOverOn", &CaskManGame::gameOverOn).Required();
  type.Method("CountUpSword", &CaskManGame::CountUpSword);
  type.Method("FrontToBack", &CaskManGame::FrontToBack);
  type.Method("BackToFront", &CaskManGame::BackToFront);
}

void CaskManGame::Validate(const Validator& check) const {
  for (const char* state : {"Front", "Back"}) check.State(&caskAni->Object(), state);
}

void CaskManGame::CountUpSword() {
  constexpr int kFatalSword = 5;
  // Four swords leave the count at 4 and nothing happens; the fifth and later ones switch the
  // object on.
  if (++swordCount >= kFatalSword) gameOverOn->SetActive(true);
}

void WayPointGame::Describe(Type<WayPointGame>& type) {
  type.Field("moveAni", &WayPointGame::moveAni).Required();
  type.Field("leftResult", &WayPointGame::leftResult).Required();
  type.Field("rightResult", &WayPointGame::rightResult).Required();
  type.Method("MoveLeft", &WayPointGame::MoveLeft);
  type.Method("MoveRight", &WayPointGame::MoveRight);
}

void WayPointGame::Validate(const Validator& check) const {
  for (const char* state : {"Left", "Right"}) check.State(&moveAni->Object(), state);
  for (const auto& result : {leftResult, rightResult}) check.State(&result->Object(), "Start");
}

void WayPointGame::MoveLeft() {
  moveAni->Play("Left");
  leftResult->Play("Start");
}

void WayPointGame::MoveRight() {
  moveAni->Play("Right");
  rightResult->Play("Start");
}

}  // namespace oona
