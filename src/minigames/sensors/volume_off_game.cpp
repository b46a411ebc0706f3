/*
 * Looks for the volume-down key every checkGap seconds and switches off the noises in list order
 * until none is left.
 */
#include "minigames/sensors/volume_off_game.h"

#include "app/services/android_manager.h"
#include "blocks/reactions/event_target_action.h"
#include "stage/game_scene_manager.h"

namespace oona {

void VolumeOffGame::Describe(Type<VolumeOffGame>& type) {
  type.Field("noises", &VolumeOffGame::noises).Required();
  type.Field("checkGap", &VolumeOffGame::checkGap);
}

Routine VolumeOffGame::StartVolumeKeyChecker() {
  while (noiseCount < noises.size()) {
    co_await Seconds(checkGap);
    AndroidManager& keys = AndroidManager::Instance();
    if (Stage().IsGamePause() || !keys.IsExistVolDownKey()) continue;
    // The press is used up here; otherwise the next check would find it again and silence another
    // noise.
    keys.ResetVolDownLog();
    noises[noiseCount++]->SetActive(false);
  }
  Object().Require<EventTargetAction>().SetAction();
}

}  // namespace oona
