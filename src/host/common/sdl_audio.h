#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/device/audio.h"
#include "host/common/ogg_stream.h"

namespace oona {

/// The default sound device. Clips are decoded as they play, on the device's own thread, so a long
/// piece of music costs no more to start or to hold than a click.
class SdlAudio final : public AudioOutput {
 public:
  /// Without a device it warns and stays silent.
  SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  std::unique_ptr<Voice> Play(const std::string& file, float volume, bool isLooping) override;
  void SetPaused(bool isPaused) override;

 private:
  struct Channel;
  class ChannelVoice;

  void Open();
  void Close();
  void Mix(std::span<OggStream::Frame> output);

  bool hasSubsystem = false;
  bool hadDevice = false;
  bool isAsleep = false;
  /// 0 while asleep, and without a device.
  uint32_t device = 0;
  /// Shared with the device's thread, under its lock.
  std::vector<std::shared_ptr<Channel>> channels;
  std::vector<OggStream::Frame> decoded;
};

}  // namespace oona
