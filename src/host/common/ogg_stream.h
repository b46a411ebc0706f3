#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace oona {

/// An Ogg Vorbis file, decoded a little at a time.
class OggStream {
 public:
  /// Every clip is made at this rate, so nothing is resampled.
  static constexpr int kSampleRate = 44100;
  /// Left and right.
  using Frame = std::array<float, 2>;

  /// None, with a logged error, when the file is not a mono or stereo clip at that rate.
  static std::unique_ptr<OggStream> Open(const std::string& path);

  OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;
  ~OggStream();

  /// In seconds.
  float Length() const;
  float Position() const;

  /// Tells how many frames it filled: fewer than all once the clip has ended.
  size_t Read(std::span<Frame> frames, bool isLooping);

 private:
  std::unique_ptr<OggVorbis_File> file;
};

}  // namespace oona
