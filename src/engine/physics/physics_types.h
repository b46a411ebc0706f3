/*
 * Declares the one call that registers the physics components.
 */
#pragma once

namespace oona {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace oona
