/*
 * Keeps a capture open while listening is on, and derives loudness, level and pitch from its
 * latest samples on every update. Starting and stopping set the wish in `microphoneListenerOn`;
 * `OnUpdate` compares it with the actual capture and reopens one that is missing. A pause or a
 * disable closes the capture but leaves the wish, so listening resumes with the updates.
 */
#include "app/services/microphone_listener.h"

#include <array>
#include <numeric>

#include "data/global.h"
#include "engine/audio/spectrum.h"
#include "engine/core/game_time.h"
#include "engine/device/devices.h"

namespace oona {
namespace {

constexpr int kLoudnessSamples = 256;
constexpr int QSamples = 1024;
constexpr float _fSample = Capture::kSampleRate;
/// The amplitude that counts as 0 dB.
constexpr float RefValue = 0.1F;
/// The least that a bin must hold to count as a tone.
constexpr float Threshold = 0.02F;
constexpr float kLowestDb = -160;
/// Seconds between attempts to get a lost microphone back.
constexpr double kReopenGap = 0.5;

// Finds the strongest bin and refines it by its neighbours. With the peak at bin 100 and
// neighbours at 0.5 and 0.8 of its height, the shift is 0.5 * (0.64 - 0.25) = 0.195, giving
// position 100.195.
float PitchOf(const std::vector<float>& _spectrum) {
  const auto peak = std::ranges::max_element(_spectrum);
  if (*peak <= Threshold) return 0;
  auto position = static_cast<float>(peak - _spectrum.begin());
  // The first and last bins lack a neighbour on one side, so a peak there is used unrefined.
  if (peak != _spectrum.begin() && peak + 1 != _spectrum.end()) {
    const float left = peak[-1] / *peak;
    const float right = peak[1] / *peak;
    position += 0.5F * (right * right - left * left);
  }
  // The bins cover 0 to half the sample rate, so the position scales by that half over the number
  // of bins.
  return position * (_fSample / 2) / QSamples;
}

}  // namespace

void MicrophoneListener::Describe(Type<MicrophoneListener>& type) {
  type.Field("sensitivity", &MicrophoneListener::sensitivity);
  type.Field("startMicOnStartup", &MicrophoneListener::startMicOnStartup);
  type.Field("stopMicrophoneListener", &MicrophoneListener::stopMicrophoneListener);
  type.Field("startMicrophoneListener", &MicrophoneListener::startMicrophoneListener);
  type.Field("masterMixer", &MicrophoneListener::masterMixer);
  type.Method("StartMicrophoneListener", &MicrophoneListener::StartMicrophoneListener);
}

void MicrophoneListener::OnStart() {
  if (!Global::isUsableMicrophone) return SetEnabled(false);
  if (startMicOnStartup) StartMicrophoneListener();
}

void MicrophoneListener::OnUpdate() {
  // Stop is handled before start, so when both are requested in one frame the listener ends up on.
  if (std::exchange(stopMicrophoneListener, false)) StopMicrophoneListener();
  if (std::exchange(startMicrophoneListener, false)) StartMicrophoneListener();
  const bool isRecording = capture && capture->IsRecording();
  // The time is that of the last attempt, successful or not, so a failing microphone is not
  // retried every frame.
  if (microphoneListenerOn && !isRecording && Time::Now() - timeSinceRestart > kReopenGap) OpenMicrophone();
  if (masterMixer) masterMixer->masterVolume = disableOutputSound ? AudioMixer::kSilent : 0;
  Measure();
}

void MicrophoneListener::OnApplicationPause(bool isPaused) {
  if (isPaused) CloseMicrophone();
}

void MicrophoneListener::StartMicrophoneListener() {
  microphoneListenerOn = disableOutputSound = true;
  // While the component is not live only the flags are set, and a later update opens the
  // microphone.
  if (IsLive() && Global::isUsableMicrophone) OpenMicrophone();
}

void MicrophoneListener::StopMicrophoneListener() {
  microphoneListenerOn = disableOutputSound = false;
  CloseMicrophone();
}

void MicrophoneListener::OpenMicrophone() {
  // Frees the old capture first; the assignment alone would destroy it only after the new one had
  // been opened.
  CloseMicrophone();
  capture = Device().microphone.Open();
  timeSinceRestart = Time::Now();
}

void MicrophoneListener::CloseMicrophone() {
  capture.reset();
  // No measuring happens while the component is disabled, so a stale loudness would otherwise stay
  // readable.
  loudness = 0;
}

void MicrophoneListener::Measure() {
  // A spectrum takes two samples for each bin.
  std::array<float, size_t{2} * QSamples> _samples{};
  // Without a recording the samples stay zero, and the readings fall to silence instead of keeping
  // their last values.
  if (capture && capture->IsRecording()) capture->Read(_samples);

  float sum = 0;
  for (const float sample : std::span(_samples).last(kLoudnessSamples)) sum += std::abs(sample);
  loudness = sum / kLoudnessSamples * sensitivity;

  const auto recent = std::span(_samples).last(QSamples);
  RmsValue = std::sqrt(std::inner_product(recent.begin(), recent.end(), recent.begin(), 0.0F) / QSamples);
  // An RMS of 0.01 gives -20 dB. Complete silence makes the logarithm minus infinity, which the
  // lower bound turns into -160.
  DbValue = std::max(20 * std::log10(RmsValue / RefValue), kLowestDb);
  PitchValue = PitchOf(Spectrum(_samples));
}

}  // namespace oona
