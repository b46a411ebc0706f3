/*
 * Declares the call that adds the ladder components to a registry.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterLadderTypes(TypeRegistry& types);

}  // namespace oona
