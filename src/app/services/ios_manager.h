#pragma once

#include <string>

#include "engine/scene/persistent.h"

namespace oona {

/// Receives the messages of an iOS host.
class iOSManager final : public Persistent<iOSManager> {
 public:
  static constexpr const char* kObjectName = "iOSManager";
  static void Describe(Type<iOSManager>& type);

  /// The device's volume, as last reported.
  float GetLastVolume() const { return lastVolume; }

  // Calls to the native side. On any other platform there is nobody to hear them.
  void Init() {}
  void TestiOS() {}
  void GetDiviceVolume() {}
  void OpenPermission() {}

 private:
  void Callback_GetVolume(const std::string& msg);
  void PrintMessage(const std::string& msg);

  float lastVolume = 0;
};

}  // namespace oona
