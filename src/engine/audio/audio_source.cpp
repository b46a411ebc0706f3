/*
 * Holds at most one voice from the audio device and passes it the current volume and looping at
 * each late update.
 */
#include "engine/audio/audio_source.h"

#include "engine/device/devices.h"

namespace oona {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip);
  type.Field("volume", &AudioSource::volume);
  type.Field("loop", &AudioSource::loop);
  type.Field("playOnEnable", &AudioSource::playOnEnable);
  type.Field("mixer", &AudioSource::mixer);
}

void AudioSource::Play() {
  Stop();
  if (clip && IsLive()) voice = Device().audio.Play(clip.file, HeardVolume(), loop);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
  if (!voice) return;
  voice->SetVolume(HeardVolume());
  voice->SetLooping(loop);
}

// A mixer may amplify, so the clamp comes last: 0.5 at +20 dB gives 5, heard as 1.
float AudioSource::HeardVolume() const { return Clamp01(volume * (mixer ? mixer->Gain() : 1)); }

}  // namespace oona
