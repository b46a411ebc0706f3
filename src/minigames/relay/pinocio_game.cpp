/*
 * Lets the player pull a slider to its end, which swaps the television's off object for the on
 * object and reports a win.
 */
#include "minigames/relay/pinocio_game.h"

#include "stage/game_scene_manager.h"

namespace oona {

void PinocioGame::Describe(Type<PinocioGame>& type) {
  type.Field("slider", &PinocioGame::slider).Required();
  type.Field("tvOffObj", &PinocioGame::tvOffObj).Required();
  type.Field("tvOnObj", &PinocioGame::tvOnObj).Required();
  type.Method("ChangedSlider", &PinocioGame::ChangedSlider);
}

void PinocioGame::ChangedSlider() {
  constexpr float kShortest = 0.02F;
  // Keeps the slider from going below 2% of its range.
  if (slider->NormalizedValue() < kShortest) slider->SetNormalizedValue(kShortest);
  if (slider->NormalizedValue() < 1) return;
  tvOffObj->SetActive(false);
  tvOnObj->SetActive(true);
  Stage().CustomResult(true);
  slider->SetEnabled(false);
}

}  // namespace oona
