/*
 * Declares the call that adds the logic games' components to a registry.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterLogicTypes(TypeRegistry& types);

}  // namespace oona
