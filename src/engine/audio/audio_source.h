#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/device/audio.h"
#include "engine/scene/component.h"

namespace oona {

/// Plays one clip at a time, for as long as it is enabled on an active object.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// From the start, also when it is playing already.
  void Play();
  void Stop() { voice.reset(); }
  bool IsPlaying() const { return voice && voice->IsPlaying(); }
  /// The play position in seconds.
  float GetTime() const { return IsPlaying() ? voice->Position() : 0; }

  AudioClip clip;
  /// From 0 to 1. A change is heard at the end of the step.
  float volume = 1;
  bool loop = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;

  float HeardVolume() const;

  bool playOnEnable = false;
  Ref<AudioMixer> mixer;
  std::unique_ptr<Voice> voice;
};

}  // namespace oona
