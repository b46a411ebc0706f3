/*
 * Declares the one call that puts the UI components into a registry.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterAppUiTypes(TypeRegistry& types);

}  // namespace oona
