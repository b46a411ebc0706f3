#pragma once

#include "app/sound/sound_manager.h"

namespace oona {

class AudioSource;

/// One live sound. It destroys its object when it has played out or faded out.
class SoundResource final : public Component {
 public:
  static void Describe(Type<SoundResource>& type);

  void PlaySound(SoundManager::SoundType type, std::string code, const AudioClip& clip, float newVolume);
  void SetVolume(float newVolume);
  void FadeIn();
  /// From its present level, should it still be fading in.
  void FadeOut();
  void Stop();

  /// The play position in seconds.
  float GetTime() const;

  std::string soundCode;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Routine DestroyWhenOver();
  Routine FadeTo(float target);
  Routine FadeAway();

  float crossFadeDuration = 1;
  bool isLoopSound = false;

  Ref<AudioSource> _audioSource;
  SoundManager::SoundType soundType = SoundManager::SoundType::SFX;
  float volume = 1;
  /// The share of `volume` that a fade lets through.
  float fade = 1;
  RoutineHandle coFade;
};

}  // namespace oona
