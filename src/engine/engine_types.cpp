#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/sql/sql_database.h"

namespace oona {

void RegisterEngineTypes(TypeRegistry& types) {
  types.Add<Animator, SqlDatabase>();
  RegisterAudioTypes(types);
  RegisterPhysicsTypes(types);
}

}  // namespace oona
