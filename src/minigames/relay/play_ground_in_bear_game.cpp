/*
 * Polls how far the topping is from its rest position and shows the result object once it is far
 * enough, held or not.
 */
#include "minigames/relay/play_ground_in_bear_game.h"

#include "app/sound/sound_manager.h"

namespace oona {

void PlayGroundInBearGame::Describe(Type<PlayGroundInBearGame>& type) {
  type.Field("topping", &PlayGroundInBearGame::topping).Required();
  type.Field("safeDistance", &PlayGroundInBearGame::safeDistance);
  type.Field("resultOn", &PlayGroundInBearGame::resultOn).Required();
}

Routine PlayGroundInBearGame::CheckDistance() {
  while (true) {
    co_await Seconds(0.2F);
    const float distance = glm::length(topping->Object().AnchoredPosition());
    if (distance > safeDistance) break;
    // Without the test for zero, a topping at rest would play the sound every 0.2 seconds.
    if (distance > 0 && !topping->IsClicked()) {
      topping->Object().SetAnchoredPosition({0, 0});
      PlaySfx(SoundCode::SFX_18);
    }
  }
  resultOn->SetActive(true);
}

}  // namespace oona
