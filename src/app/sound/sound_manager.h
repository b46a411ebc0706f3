#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/sound_code.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/persistent.h"

namespace oona {

class SoundResource;

/// Plays clips by name and keeps one live sound for each code: an effect cuts off the last one under
/// its code, and music cross-fades.
class SoundManager final : public Persistent<SoundManager> {
 public:
  static constexpr const char* kObjectName = "SoundManager";

  enum class SoundType { BGM, SFX };

  /// The resource path of a clip.
  static std::string ClipPath(SoundType soundType, std::string_view soundName);

  static void Init();

  /// A name without a clip plays nothing.
  void PlaySound(SoundType soundType, const std::string& soundCode, const std::string& soundName, float delay = 0);
  /// One of the clips, at random.
  void PlaySound(SoundType soundType, const std::string& soundCode, const std::vector<std::string>& soundNames,
                 float delay = 0);
  /// For the sounds that are live. Later ones take their volume from `Global`.
  void SetVolume(SoundType soundType, float volume);

  void RemoveSoundResource(SoundType soundType, const SoundResource& resource);

 private:
  Routine PlayAfter(float delay, SoundType soundType, std::string soundCode, AudioClip clip);
  SoundResource& CreateSound(SoundType soundType);

  std::map<SoundType, std::map<std::string, Ref<SoundResource>>> sounds;
  Ref<SceneObject> _bgmTemplate;
  Ref<SceneObject> _sfxTemplate;
};

/// Plays an effect under its own code: `PlaySfx(SoundCode::SFX_2)`.
void PlaySfx(const std::string& soundCode, float delay = 0);

}  // namespace oona
