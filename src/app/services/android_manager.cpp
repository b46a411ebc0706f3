/*
 * Sorts key codes that arrive by method name into one log for each volume key.
 */
#include "app/services/android_manager.h"

#include "data/global.h"

namespace oona {
namespace {

constexpr std::string_view kVolumeUpKey = "24";
constexpr std::string_view kVolumeDownKey = "25";

}  // namespace

void AndroidManager::Describe(Type<AndroidManager>& type) {
  type.Method("PressedKey", &AndroidManager::PressedKey);
  type.Method("PrintMessage", &AndroidManager::PrintMessage);
}

void AndroidManager::Init() { DebugLog("Android plugin init"); }

void AndroidManager::ResetKeyLog() {
  ResetVolUpLog();
  ResetVolDownLog();
}

// Any other code is dropped. Repeats pile up: two "24" messages leave two entries in `volUpLog`,
// and a single reset clears both.
void AndroidManager::PressedKey(const std::string& arg) {
  if (arg == kVolumeUpKey) volUpLog.push_back(arg);
  if (arg == kVolumeDownKey) volDownLog.push_back(arg);
}

void AndroidManager::PrintMessage(const std::string& msg) { DebugLog("{}", msg); }

}  // namespace oona
