#pragma once

#include <string>
#include <vector>

#include "engine/scene/persistent.h"

namespace oona {

/// Receives the native side's messages, and keeps the volume-key presses until a game asks for them.
class AndroidManager final : public Persistent<AndroidManager> {
 public:
  static constexpr const char* kObjectName = "AndroidManager";
  static void Describe(Type<AndroidManager>& type);

  void Init();

  bool IsExistVolUpKey() const { return !volUpLog.empty(); }
  bool IsExistVolDownKey() const { return !volDownLog.empty(); }
  void ResetVolUpLog() { volUpLog.clear(); }
  void ResetVolDownLog() { volDownLog.clear(); }
  void ResetKeyLog();

 private:
  void PressedKey(const std::string& arg);
  void PrintMessage(const std::string& msg);

  std::vector<std::string> volUpLog;
  std::vector<std::string> volDownLog;
};

}  // namespace oona
