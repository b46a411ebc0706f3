/*
 * Captures sound through an SDL callback into a ring buffer that readers copy from. SDL calls
 * `Record` on its own thread while `Read` runs on the caller's, so both take the mutex around the
 * ring and its running count. `Read` returns the newest samples, oldest first, or the blow signal
 * while the microphone's flag is set.
 */
#include "host/common/sdl_microphone.h"

#include <SDL.h>

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "host/common/blow_signal.h"

namespace oona {
namespace {

class SdlCapture final : public Capture {
 public:
  explicit SdlCapture(const bool& isBlowing)
      : isBlowing(isBlowing), hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = 512;
    format.userdata = this;
    format.callback = [](void* self, Uint8* bytes, int size) {
      static_cast<SdlCapture*>(self)->Record({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    // With no changes of format allowed, SDL converts to mono floats itself, which the callback's
    // cast relies on. The device opens paused.
    if (hasSubsystem) device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (HasDevice()) SDL_PauseAudioDevice(device, 0);
  }
  SdlCapture(const SdlCapture&) = delete;
  SdlCapture& operator=(const SdlCapture&) = delete;
  ~SdlCapture() override {
    // Closed before the members go, as the callback uses the ring and the mutex.
    if (HasDevice()) SDL_CloseAudioDevice(device);
    if (hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool HasDevice() const { return device != 0; }

  bool IsRecording() const override { return !HasDevice() || SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING; }

  void Read(std::span<float> samples) const override {
    const std::scoped_lock lock(mutex);
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = isBlowing ? BlowSignal(static_cast<int64_t>(i)) : ring[(written - samples.size() + i) % ring.size()];
    }
  }

 private:
  void Record(std::span<const float> samples) {
    const std::scoped_lock lock(mutex);
    for (const float sample : samples) ring[written++ % ring.size()] = sample;
  }

  // Refers to the microphone's own flag, so `SetBlowing` also reaches captures already open.
  const bool& isBlowing;
  bool hasSubsystem;
  SDL_AudioDeviceID device = 0;

  mutable std::mutex mutex;
  /// Starts out full of silence.
  std::vector<float> ring = std::vector<float>(kKeptSamples);
  // Starting at the ring's length keeps `written - samples.size()` from wrapping below zero for
  // spans up to that length.
  size_t written = kKeptSamples;
};

}  // namespace

std::unique_ptr<Capture> SdlMicrophone::Open() {
  auto capture = std::make_unique<SdlCapture>(isBlowing);
  if (!capture->HasDevice() && !std::exchange(hasWarned, true)) {
    Log::Warning("no microphone, hold B to blow: {}", SDL_GetError());
  }
  return capture;
}

}  // namespace oona
