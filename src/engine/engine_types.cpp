#include "engine/engine_types.h"

#include "engine/animation/animator.h"

namespace oona {

void RegisterEngineTypes(TypeRegistry& types) { types.Add<Animator>(); }

}  // namespace oona
