/*
 * Mixes playing clips into one SDL device. Play opens a clip and adds a channel under the device's
 * lock; SDL then calls Mix on its own thread, which decodes, fades and sums the channels and drops
 * finished ones. The caller's Voice and the mix share a channel and talk through its atomics.
 * Pausing closes the device but keeps the channels, so clips go on where they stopped.
 */
#include "host/common/sdl_audio.h"

#include <SDL.h>

#include <atomic>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace oona {
namespace {

// About 11.6 ms at 44100 Hz, the time between two calls of Mix.
constexpr int kBufferFrames = 512;
/// A jump in volume would click, so the whole range takes 10 ms.
constexpr float kGainStep = 100.0F / OggStream::kSampleRate;

}  // namespace

/// A clip in the mix. The two threads meet only in the atomic members.
struct SdlAudio::Channel {
  // Once the channel is in the list, only Mix touches the stream and the gain.
  std::unique_ptr<OggStream> stream;
  /// Follows `volume`.
  float gain = 0;

  std::atomic<float> volume = 0;
  std::atomic<float> position = 0;
  std::atomic<bool> isLooping = false;
  std::atomic<bool> isStopping = false;
  std::atomic<bool> isOver = false;
};

class SdlAudio::ChannelVoice final : public Voice {
 public:
  explicit ChannelVoice(std::shared_ptr<Channel> channel) : channel(std::move(channel)) {}
  ChannelVoice(const ChannelVoice&) = delete;
  ChannelVoice& operator=(const ChannelVoice&) = delete;
  // Does not cut the sound: Mix fades it out and then removes the channel, which its shared
  // pointer keeps alive until then.
  ~ChannelVoice() override { channel->isStopping = true; }

  void SetVolume(float volume) override { channel->volume = volume; }
  void SetLooping(bool isLooping) override { channel->isLooping = isLooping; }
  bool IsPlaying() const override { return !channel->isOver; }
  float Position() const override { return channel->position; }

 private:
  std::shared_ptr<Channel> channel;
};

SdlAudio::SdlAudio() : hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  Open();
  hadDevice = device != 0;
}

SdlAudio::~SdlAudio() {
  // Closing comes first because it ends the callbacks, which use the members.
  Close();
  if (hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Open() {
  SDL_AudioSpec format{};
  format.freq = OggStream::kSampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = 2;
  format.samples = kBufferFrames;
  format.userdata = this;
  format.callback = [](void* self, Uint8* bytes, int size) {
    static_cast<SdlAudio*>(self)->Mix({reinterpret_cast<OggStream::Frame*>(bytes), size / sizeof(OggStream::Frame)});
  };
  // No changes of format are allowed, so SDL converts for the hardware and Mix can count on stereo
  // floats.
  if (hasSubsystem) device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (device == 0) return Log::Warning("no sound device, playing in silence: {}", SDL_GetError());
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device, 0);
}

void SdlAudio::Close() {
  if (device != 0) SDL_CloseAudioDevice(std::exchange(device, 0));
}

// Returns null without a device or a readable clip. While asleep the device is closed on purpose,
// so its status is not asked and the new clip waits for the waking.
std::unique_ptr<Voice> SdlAudio::Play(const std::string& file, float volume, bool isLooping) {
  // A device that has been unplugged would never finish a clip.
  if (!isAsleep && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) return nullptr;
  auto channel = std::make_shared<Channel>();
  channel->stream = OggStream::Open(file);
  if (!channel->stream) return nullptr;
  // The gain starts at the volume, so the clip's beginning is not faded in.
  channel->volume = channel->gain = volume;
  channel->isLooping = isLooping;

  // The file was opened before taking the lock, so a slow disk does not hold up the mix.
  SDL_LockAudioDevice(device);
  channels.push_back(channel);
  SDL_UnlockAudioDevice(device);
  return std::make_unique<ChannelVoice>(channel);
}

void SdlAudio::SetPaused(bool isPaused) {
  if (!hadDevice || std::exchange(isAsleep, isPaused) == isPaused) return;
  // The thread of a device that is merely paused keeps running, to feed it silence.
  isPaused ? Close() : Open();
}

void SdlAudio::Mix(std::span<OggStream::Frame> output) {
  // Clips are added to the buffer, so it must begin as silence.
  std::ranges::fill(output, OggStream::Frame{});
  decoded.resize(output.size());
  for (const auto& channel : channels) {
    // Read once, so that the fade's target and the test for its end agree within this buffer.
    const bool isStopping = channel->isStopping;
    const float target = isStopping ? 0 : channel->volume.load();
    const size_t count = channel->stream->Read(decoded, channel->isLooping);
    for (size_t i = 0; i < count; ++i) {
      channel->gain = MoveTowards(channel->gain, target, kGainStep);
      for (const size_t side : {0, 1}) output[i][side] += decoded[i][side] * channel->gain;
    }
    channel->position = channel->stream->Position();
    // A fade from full volume takes 441 frames, so it ends within one buffer of 512.
    channel->isOver = count < output.size() || (isStopping && channel->gain < kGainStep);
  }
  std::erase_if(channels, [](const auto& channel) { return channel->isOver.load(); });
  // Loud clips can add up beyond the range: 0.8 and 0.7 give 1.5, which becomes 1.
  for (OggStream::Frame& frame : output) {
    for (float& sample : frame) sample = std::clamp(sample, -1.0F, 1.0F);
  }
}

}  // namespace oona
