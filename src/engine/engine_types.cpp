#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"

namespace oona {

void RegisterEngineTypes(TypeRegistry& types) {
  types.Add<Animator>();
  RegisterAudioTypes(types);
  RegisterPhysicsTypes(types);
}

}  // namespace oona
