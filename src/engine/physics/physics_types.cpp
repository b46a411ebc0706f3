/*
 * Registers the rigidbody and the three concrete colliders, not their abstract base.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/collider.h"

namespace oona {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D>();
}

}  // namespace oona
