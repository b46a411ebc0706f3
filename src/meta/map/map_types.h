/*
 * Declares the map's type registration, with the registry only forward declared.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterMapTypes(TypeRegistry& types);

}  // namespace oona
