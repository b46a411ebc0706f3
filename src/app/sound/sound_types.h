/*
 * Declares the function that adds the sound components to a type registry.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterSoundTypes(TypeRegistry& types);

}  // namespace oona
