/*
 * Makes the ladder's three component types known to the type registry.
 */
#include "minigames/ladder/ladder_types.h"

#include "minigames/ladder/ladder_game.h"

namespace oona {

void RegisterLadderTypes(TypeRegistry& types) { types.Add<LadderGame, LadderGameLineSetter, LadderGameBridgeSetter>(); }

}  // namespace oona
