/*
 * Registers the mixer and source components with the given type registry.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"

namespace oona {

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioMixer, AudioSource>(); }

}  // namespace oona
