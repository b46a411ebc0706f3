#pragma once

#include "engine/device/microphone.h"

namespace oona {

/// The default recording device, open only while a capture exists. It must outlive its captures.
class SdlMicrophone final : public Microphone {
 public:
  /// Without a device it warns, the first time.
  std::unique_ptr<Capture> Open() override;

  /// While set, every capture hears blowing in place of the room, with or without a device.
  void SetBlowing(bool blowing) { isBlowing = blowing; }

 private:
  bool isBlowing = false;
  bool hasWarned = false;
};

}  // namespace oona
