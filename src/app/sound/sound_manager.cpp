/*
 * Turns a request for a clip into a live sound object and tracks it by type and code. PlaySound
 * finds the clip and starts PlayAfter, which waits out the delay, deals with what is already
 * playing, and then starts and records the new sound. Each SoundResource takes itself off the list
 * through RemoveSoundResource when it is destroyed.
 */
#include "app/sound/sound_manager.h"

#include "app/sound/sound_resource.h"
#include "data/global.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"

namespace oona {
namespace {

using SoundType = SoundManager::SoundType;

// Part of the clip paths and the template paths, so a tag must match the resource folders.
const char* TagOf(SoundType soundType) { return soundType == SoundType::BGM ? "BGM" : "SFX"; }

}  // namespace

std::string SoundManager::ClipPath(SoundType soundType, std::string_view soundName) {
  return fmt::format("Sounds/{}/{}", TagOf(soundType), soundName);
}

void SoundManager::Init() {
  if (Global::isDebugSound) Log::Info("===========SoundManager Init Start============");
}

void SoundManager::PlaySound(SoundType soundType, const std::string& soundCode, const std::string& soundName,
                             float delay) {
  if (Global::isDebugSound) {
    const std::string request = fmt::format("soundCode = {}, soundName = {}, delay = {}", soundCode, soundName, delay);
    Log::Info("----PlaySound-1----soundType={}, {}", TagOf(soundType), request);
    if (soundType == SoundType::SFX) Log::Info("----PlaySound-1----{}", request);
  }
  if (const AudioClip clip = AudioClip::Find(ClipPath(soundType, soundName))) {
    StartRoutine(PlayAfter(delay, soundType, soundCode, clip));
  }
}

void SoundManager::PlaySound(SoundType soundType, const std::string& soundCode,
                             const std::vector<std::string>& soundNames, float delay) {
  if (!soundNames.empty()) PlaySound(soundType, soundCode, Random::Pick(soundNames), delay);
}

void SoundManager::SetVolume(SoundType soundType, float volume) {
  for (const auto& [code, sound] : sounds[soundType]) sound->SetVolume(volume);
}

void SoundManager::RemoveSoundResource(SoundType soundType, const SoundResource& resource) {
  auto& live = sounds[soundType];
  const auto entry = live.find(resource.soundCode);
  // A replaced sound may be destroyed after its successor has taken over the code. Comparing
  // addresses keeps the old one from erasing the new one's entry.
  if (entry != live.end() && entry->second.Get() == &resource) live.erase(entry);
}

// Code and clip are taken by value because the routine can outlive the caller's strings during the
// delay.
Routine SoundManager::PlayAfter(float delay, SoundType soundType, std::string soundCode, AudioClip clip) {
  if (delay > 0) co_await Seconds(delay);

  const bool isMusic = soundType == SoundType::BGM;
  // Looked up after the wait, so the sound meets whatever is live when it starts, not when it was
  // requested.
  auto& live = sounds[soundType];
  SoundResource& sound = CreateSound(soundType);
  // The first piece of music starts at its full level; a later one fades in while all live pieces
  // fade out. Music never reaches the branch below, since an empty list contains no code.
  if (isMusic && !live.empty()) {
    for (const auto& [code, piece] : live) piece->FadeOut();
    // Before it plays, or its first moment would be heard at full volume.
    sound.FadeIn();
  } else if (live.contains(soundCode)) {
    live[soundCode]->Stop();
  }
  sound.PlaySound(soundType, soundCode, clip, isMusic ? Global::bgmVal : Global::sfxVal);
  // With music, this may replace a piece of the same code that is still fading out; that piece
  // finishes by itself.
  live[soundCode] = sound;
}

SoundResource& SoundManager::CreateSound(SoundType soundType) {
  Ref<SceneObject>& source = soundType == SoundType::BGM ? _bgmTemplate : _sfxTemplate;
  // Loaded on first use and kept, so later sounds of this type only need a new instance.
  if (!source) source = Resources::Get().LoadTemplate(fmt::format("Sounds/{}_Template", TagOf(soundType)));
  return source->Instantiate(&Object()).Require<SoundResource>();
}

void PlaySfx(const std::string& soundCode, float delay) {
  SoundManager::Instance().PlaySound(SoundType::SFX, soundCode, soundCode, delay);
}

}  // namespace oona
