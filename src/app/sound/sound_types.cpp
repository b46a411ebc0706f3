/*
 * Registers the sound components and the microphone listener, so that the type registry knows them
 * by type.
 */
#include "app/sound/sound_types.h"

#include "app/services/microphone_listener.h"
#include "app/sound/sound_helper.h"
#include "app/sound/sound_resource.h"
#include "app/sound/widget_sounds.h"

namespace oona {

void RegisterSoundTypes(TypeRegistry& types) {
  types.Add<SoundManager, SoundResource, SoundHelper, ButtonSound, ToggleSound, MicrophoneListener>();
}

}  // namespace oona
