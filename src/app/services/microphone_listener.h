#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/device/microphone.h"
#include "engine/scene/component.h"

namespace oona {

/// A loudness meter for stages that are blown at. The microphone is open only while this is live, and
/// what it hears is measured but never played.
class MicrophoneListener final : public Component {
 public:
  static void Describe(Type<MicrophoneListener>& type);

  void StartMicrophoneListener();
  float GetLoudness() const { return loudness; }

  /// The mean amplitude times `sensitivity`.
  float loudness = 0;
  float RmsValue = 0;
  float DbValue = 0;
  /// In Hz; 0 when no tone stands out.
  float PitchValue = 0;

  /// Requests, which the next step carries out.
  bool stopMicrophoneListener = false;
  bool startMicrophoneListener = false;
  bool disableOutputSound = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { CloseMicrophone(); }
  void OnApplicationPause(bool isPaused) override;

  void StopMicrophoneListener();
  void OpenMicrophone();
  void CloseMicrophone();
  void Measure();

  float sensitivity = 100;
  bool startMicOnStartup = true;
  /// For sounds of the stage that the microphone must not pick up: silenced while listening.
  Ref<AudioMixer> masterMixer;

  bool microphoneListenerOn = false;
  double timeSinceRestart = 0;
  std::unique_ptr<Capture> capture;
};

}  // namespace oona
