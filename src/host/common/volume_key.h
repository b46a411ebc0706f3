#pragma once

#include "engine/engine.h"

namespace oona {

enum class VolumeKey { Up = 24, Down = 25 };

/// Reports the key as a phone's native side does: by its key code, to the bridge's object.
inline void PressVolumeKey(VolumeKey key) {
  Engine::Get().PostNativeMessage("AndroidManager", "PressedKey", std::to_string(static_cast<int>(key)));
}

}  // namespace oona
