/*
 * Lets callers register the memory games without including their headers.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterMemoryTypes(TypeRegistry& types);

}  // namespace oona
