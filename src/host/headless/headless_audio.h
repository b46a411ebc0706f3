#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/device/audio.h"
#include "engine/device/microphone.h"
#include "host/headless/journal.h"

namespace oona {

/// Nothing is heard, but each clip is journalled by name and lasts its real length in game time.
class HeadlessAudio final : public AudioOutput {
 public:
  /// A clip's name and its volume.
  using Sound = std::pair<std::string, float>;

  explicit HeadlessAudio(Journal& journal) : journal(journal) {}

  std::unique_ptr<Voice> Play(const std::string& file, float volume, bool isLooping) override;
  void SetPaused(bool paused) override { isPaused = paused; }

  /// What sounds now, oldest first.
  std::vector<Sound> Playing() const;

  /// When set, clips go on to this device after being journalled.
  AudioOutput* loudspeaker = nullptr;

 private:
  class TimedVoice;

  Journal& journal;
  bool isPaused = false;
  /// In seconds, by file.
  std::map<std::string, float> lengths;
  std::vector<const TimedVoice*> voices;
};

class HeadlessMicrophone final : public Microphone {
 public:
  std::unique_ptr<Capture> Open() override;

  void SetBlowing(bool isBlowing);
  bool IsOpen() const { return openCaptures > 0; }

  /// What is heard, by the number of the sample; silence when empty.
  std::function<float(int64_t)> signal;
  bool isPluggedIn = true;

 private:
  class SignalCapture;

  int openCaptures = 0;
};

}  // namespace oona
