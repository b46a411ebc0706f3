/*
 * Decodes Ogg Vorbis clips through vorbisfile into stereo frames. Open checks the format before
 * handing a stream out, so Read can copy samples without converting rates, and the destructor
 * closes the file.
 */
#include "host/common/ogg_stream.h"

#include <vorbis/vorbisfile.h>

#include "engine/core/log.h"

namespace oona {

std::unique_ptr<OggStream> OggStream::Open(const std::string& path) {
  auto stream = std::make_unique<OggStream>();
  if (ov_fopen(path.c_str(), stream->file.get()) == 0) {
    const vorbis_info& info = *ov_info(stream->file.get(), -1);
    if (info.rate == kSampleRate && info.channels <= 2 && stream->Length() > 0) return stream;
  }
  Log::Error("{} is no mono or stereo Ogg Vorbis clip at {} Hz", path, kSampleRate);
  return nullptr;
}

OggStream::OggStream() : file(std::make_unique<OggVorbis_File>()) {}

OggStream::~OggStream() { ov_clear(file.get()); }

float OggStream::Length() const { return static_cast<float>(ov_time_total(file.get(), -1)); }

float OggStream::Position() const { return static_cast<float>(ov_time_tell(file.get())); }

size_t OggStream::Read(std::span<Frame> frames, bool isLooping) {
  size_t filled = 0;
  bool hasJustRewound = false;
  while (filled < frames.size()) {
    float** channels = nullptr;
    // One call may deliver fewer frames than asked for, hence the loop.
    const long count = ov_read_float(file.get(), &channels, static_cast<int>(frames.size() - filled), nullptr);
    if (count <= 0) {
      // A rewind that yields no frames ends the reading, or a looping clip without readable sound
      // would spin here forever.
      if (!isLooping || hasJustRewound || ov_pcm_seek(file.get(), 0) != 0) break;
      hasJustRewound = true;
      continue;
    }
    hasJustRewound = false;
    // In a mono clip this is 0, so both sides get the same channel.
    const int right = ov_info(file.get(), -1)->channels - 1;
    for (long i = 0; i < count; ++i) frames[filled++] = {channels[0][i], channels[right][i]};
  }
  return filled;
}

}  // namespace oona
