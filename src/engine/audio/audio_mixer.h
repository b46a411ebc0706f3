#pragma once

#include "engine/scene/component.h"

namespace oona {

/// A shared volume control. It governs the audio sources that name it, and no others.
class AudioMixer final : public Component {
 public:
  /// The bottom of the scale, where nothing is heard at all.
  static constexpr float kSilent = -80;

  static void Describe(Type<AudioMixer>& type) { type.Field("MasterVolume", &AudioMixer::masterVolume); }

  float Gain() const { return masterVolume <= kSilent ? 0 : std::pow(10.0F, masterVolume / 20); }

  /// In decibels.
  float masterVolume = 0;
};

}  // namespace oona
