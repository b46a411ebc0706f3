/*
 * Declares the function that adds the application's component types to a registry.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterAppTypes(TypeRegistry& types);

}  // namespace oona
