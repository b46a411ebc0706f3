/*
 * Registers the engine's component types in one registry: the general ones directly, and those for
 * audio, physics and widgets through one function for each group.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/sql/sql_database.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_types.h"

namespace oona {

void RegisterEngineTypes(TypeRegistry& types) {
  types.Add<Animator, SqlDatabase, CanvasGroup, Image, Mask, Text>();
  RegisterAudioTypes(types);
  RegisterPhysicsTypes(types);
  RegisterWidgetTypes(types);
}

}  // namespace oona
