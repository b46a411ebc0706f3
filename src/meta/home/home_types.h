/*
 * Declares the call that adds the home's component types to a registry.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterHomeTypes(TypeRegistry& types);

}  // namespace oona
