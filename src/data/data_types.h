/*
 * Forward-declares the registry, so including this pulls in no other header.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterDataTypes(TypeRegistry& types);

}  // namespace oona
