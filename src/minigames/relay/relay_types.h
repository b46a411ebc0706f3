/*
 * Lets callers register the relay games without including their headers.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterRelayTypes(TypeRegistry& types);

}  // namespace oona
