#include "app/sound/sound_types.h"

#include "app/sound/sound_resource.h"

namespace oona {

void RegisterSoundTypes(TypeRegistry& types) { types.Add<SoundManager, SoundResource>(); }

}  // namespace oona
