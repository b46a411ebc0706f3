/*
 * Declares the registration of the action minigames' component types.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterActionGameTypes(TypeRegistry& types);

}  // namespace oona
