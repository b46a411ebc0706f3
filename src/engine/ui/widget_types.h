/*
 * Declares the call that makes the interface's widgets known.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace oona
