/*
 * Waits for the hub to finish loading, then passes it the list of music set on this component.
 */
#include "app/sound/sound_helper.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/resources/validator.h"

namespace oona {

void SoundHelper::Describe(Type<SoundHelper>& type) { type.Field("bgms", &SoundHelper::bgms); }

void SoundHelper::Validate(const Validator& check) const {
  // Checks each piece under the same path that playback will use.
  for (const BgmData& entry : bgms) check.Sound(SoundManager::ClipPath(SoundManager::SoundType::BGM, entry.bgmName));
}

void SoundHelper::OnStart() {
  SoundManager::Init();
  if (Global::isDebugSound) Log::Info("===========SoundHelper c ={}", bgms.size());
  StartRoutine(HandOverPlaylist());
}

Routine SoundHelper::HandOverPlaylist() {
  // Waits before the first test too, so the list is handed over after 0.1 seconds at the earliest.
  do {
    co_await Seconds(0.1F);
  } while (!AppManager::Instance().IsLoaded());
  AppManager::Instance().SetBgmList(bgms);
}

}  // namespace oona
