/*
 * Adds the reward inside a save transaction; the sound and the HUD follow only after a successful
 * commit, so a failed save announces nothing.
 */
#include "stage/popups/catfood_reward.h"

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "stage/game_scene_manager.h"

namespace oona {

bool GrantAdCatfood(int count) {
  SaveTransaction reward;
  const int balance = BoxManager::Instance().AddHavings(HaveID::Catfood, count);
  if (!reward.Commit()) return false;
  PlaySfx(SoundCode::SFX_8);
  Stage().RefreshCatFood(balance);
  return true;
}

}  // namespace oona
