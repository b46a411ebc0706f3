/*
 * Declares the registration of the audio components, with the registry only forward-declared.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace oona
