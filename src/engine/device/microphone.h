#pragma once

#include <memory>
#include <span>

namespace oona {

/// A running recording, which is never played back. Dropping it closes the microphone.
class Capture {
 public:
  static constexpr int kSampleRate = 44100;
  /// How far back a recording can be read.
  static constexpr int kKeptSamples = 4096;

  virtual ~Capture() = default;

  /// False once the microphone has been lost.
  virtual bool IsRecording() const = 0;
  /// Fills `samples` with the newest ones (mono, -1 to 1), oldest first. It never waits: what has not
  /// been recorded yet reads as silence.
  virtual void Read(std::span<float> samples) const = 0;
};

class Microphone {
 public:
  virtual ~Microphone() = default;

  /// On a machine without a microphone the recording is silent.
  virtual std::unique_ptr<Capture> Open() = 0;
};

}  // namespace oona
