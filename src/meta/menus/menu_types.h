/*
 * Declares the registration of the menu popups' component types.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterMenuTypes(TypeRegistry& types);

}  // namespace oona
