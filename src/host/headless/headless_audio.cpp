/*
 * Replaces the speaker and the microphone with arithmetic on game time. `Play` journals a clip and
 * returns a `TimedVoice`, which enters itself in the output's `voices` for `Playing` to read. A
 * capture works out its samples from the current step and the microphone's `signal`. Voices and
 * captures hold references to the device that made them, so they must be gone before it is.
 */
#include "host/headless/headless_audio.h"

#include <cmath>
#include <filesystem>

#include "engine/core/game_time.h"
#include "host/common/blow_signal.h"
#include "host/common/ogg_stream.h"

namespace oona {

class HeadlessAudio::TimedVoice final : public Voice {
 public:
  // The output keeps the address of the voice, which is why it cannot be copied and takes itself
  // off the list when destroyed.
  TimedVoice(HeadlessAudio& output, Sound sound, float length, bool isLooping)
      : sound(std::move(sound)), output(output), length(length), isLooping(isLooping) {
    output.voices.push_back(this);
  }
  TimedVoice(const TimedVoice&) = delete;
  TimedVoice& operator=(const TimedVoice&) = delete;
  ~TimedVoice() override { std::erase(output.voices, this); }

  void SetVolume(float volume) override { sound.second = volume; }
  void SetLooping(bool looping) override {
    // A voice that has run out stays finished; turning looping on does not revive it.
    if (looping == isLooping || !IsPlaying()) return;
    // Moves the start so that the position carries over. A clip of 2 seconds that has looped for 5
    // is at 1; with the start set 1 second back it plays 1 second more, where the old start would
    // end it at once.
    start = Time::Now() - Position();
    isLooping = looping;
  }
  bool IsPlaying() const override { return isLooping || Time::Now() - start < length; }
  float Position() const override { return static_cast<float>(std::fmod(Time::Now() - start, length)); }

  Sound sound;

 private:
  HeadlessAudio& output;
  double start = Time::Now();
  float length;
  bool isLooping;
};

std::unique_ptr<Voice> HeadlessAudio::Play(const std::string& file, float volume, bool isLooping) {
  // The file is opened only to learn its length, once. One that cannot be opened gives null, is
  // not journalled and is tried again next time.
  if (!lengths.contains(file)) {
    const auto stream = OggStream::Open(file);
    if (!stream) return nullptr;
    lengths[file] = stream->Length();
  }
  const std::string name = std::filesystem::path(file).stem();
  journal.Add({"sound", name});
  // A clip passed on gets no `TimedVoice`, so `Playing` does not list it.
  if (loudspeaker) return loudspeaker->Play(file, volume, isLooping);
  return std::make_unique<TimedVoice>(*this, Sound(name, volume), lengths[file], isLooping);
}

std::vector<HeadlessAudio::Sound> HeadlessAudio::Playing() const {
  std::vector<Sound> sounds;
  for (const TimedVoice* voice : voices) {
    // Pausing hides the voices from the list without touching their start times.
    if (voice->IsPlaying() && !isPaused) sounds.push_back(voice->sound);
  }
  return sounds;
}

class HeadlessMicrophone::SignalCapture final : public Capture {
 public:
  explicit SignalCapture(HeadlessMicrophone& microphone) : microphone(microphone) { ++microphone.openCaptures; }
  SignalCapture(const SignalCapture&) = delete;
  SignalCapture& operator=(const SignalCapture&) = delete;
  ~SignalCapture() override { --microphone.openCaptures; }

  bool IsRecording() const override { return microphone.isPluggedIn; }

  void Read(std::span<float> samples) const override {
    // The block ends at the present step. With 16000 samples and 50 steps a second, step 100 is
    // sample 32000, so a read of 1024 begins at 30976. Early in a run the number can be negative,
    // and `signal` has to cope with that.
    int64_t number = Time::Step() * kSampleRate / Time::kStepsPerSecond - std::ssize(samples);
    for (float& sample : samples) sample = microphone.signal ? microphone.signal(number++) : 0;
  }

 private:
  HeadlessMicrophone& microphone;
};

std::unique_ptr<Capture> HeadlessMicrophone::Open() { return std::make_unique<SignalCapture>(*this); }

void HeadlessMicrophone::SetBlowing(bool isBlowing) { signal = isBlowing ? BlowSignal : nullptr; }

}  // namespace oona
