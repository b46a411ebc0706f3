#pragma once

#include <memory>
#include <string>

namespace oona {

/// One playing of a clip. Dropping it stops the sound.
class Voice {
 public:
  virtual ~Voice() = default;

  /// A factor from 0 to 1.
  virtual void SetVolume(float volume) = 0;
  virtual void SetLooping(bool isLooping) = 0;

  virtual bool IsPlaying() const = 0;
  /// Seconds from the start of the clip.
  virtual float Position() const = 0;
};

/// The loudspeaker. Any number of voices sound together.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Starts an Ogg Vorbis file. None when there is nothing to play it on, and none with a logged
  /// error when the file is damaged.
  virtual std::unique_ptr<Voice> Play(const std::string& file, float volume, bool isLooping) = 0;
  /// Holds every voice where it stands.
  virtual void SetPaused(bool isPaused) = 0;
};

}  // namespace oona
