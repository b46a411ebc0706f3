/*
 * Binds the names that native messages call to their handlers; two of the names share one that
 * just logs.
 */
#include "app/services/ios_manager.h"

#include "data/global.h"
#include "engine/core/text_util.h"

namespace oona {

void iOSManager::Describe(Type<iOSManager>& type) {
  type.Method("Callback_GetVolume", &iOSManager::Callback_GetVolume);
  type.Method("Callback_TestiOS", &iOSManager::PrintMessage);
  type.Method("PrintMessage", &iOSManager::PrintMessage);
}

// Text that does not parse as a number leaves the last volume unchanged.
void iOSManager::Callback_GetVolume(const std::string& msg) { lastVolume = ParseFloat(msg).value_or(lastVolume); }

void iOSManager::PrintMessage(const std::string& msg) { DebugLog("{}", msg); }

}  // namespace oona
