/*
 * Declares the call that adds the maths components to a registry.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterMathTypes(TypeRegistry& types);

}  // namespace oona
