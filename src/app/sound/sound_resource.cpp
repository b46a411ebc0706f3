/*
 * Plays one clip on its object's audio source and scales the volume by a fade. PlaySound sets
 * everything up, the fades run as routines beside it, and each ending goes through Stop, whose
 * destruction of the object leads to OnDestroy.
 */
#include "app/sound/sound_resource.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"

namespace oona {

void SoundResource::Describe(Type<SoundResource>& type) {
  type.Field("crossFadeDuration", &SoundResource::crossFadeDuration);
  type.Field("isLoopSound", &SoundResource::isLoopSound);
}

void SoundResource::OnCreate() { _audioSource = Object().Get<AudioSource>(); }

void SoundResource::OnDestroy() {
  // Without a manager there is no list to leave.
  if (SoundManager* manager = SoundManager::Existing()) manager->RemoveSoundResource(soundType, *this);
}

void SoundResource::PlaySound(SoundManager::SoundType type, std::string code, const AudioClip& clip, float newVolume) {
  soundType = type;
  soundCode = std::move(code);
  SetVolume(newVolume);
  _audioSource->clip = clip;
  _audioSource->loop = isLoopSound;
  _audioSource->Play();
  if (!isLoopSound) StartRoutine(DestroyWhenOver());
}

void SoundResource::SetVolume(float newVolume) {
  volume = newVolume;
  // A volume of 0.8 halfway through a fade gives 0.4, so the setting can change during a fade
  // without disturbing it.
  _audioSource->volume = fade * volume;
}

void SoundResource::FadeIn() {
  fade = 0;
  Restart(coFade, FadeTo(1));
}

// Shares its handle with FadeIn, so two fades never pull on the level at once.
void SoundResource::FadeOut() { Restart(coFade, FadeAway()); }

void SoundResource::Stop() {
  _audioSource->Stop();
  Object().Destroy();
}

float SoundResource::GetTime() const { return _audioSource ? _audioSource->GetTime() : 0; }

Routine SoundResource::DestroyWhenOver() {
  while (_audioSource->IsPlaying()) co_await NextFrame();
  Stop();
}

Routine SoundResource::FadeTo(float target) {
  // The exact comparison relies on MoveTowards stopping at the target and not passing it.
  while (fade != target) {
    fade = MoveTowards(fade, target, Time::kDelta / crossFadeDuration);
    SetVolume(volume);
    co_await NextFrame();
  }
}

Routine SoundResource::FadeAway() {
  co_await FadeTo(0);
  Stop();
}

}  // namespace oona
