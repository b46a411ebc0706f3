/*
 * Registers the components of the safe dial, the road puzzle and the letter tiles, games and parts
 * alike.
 */
#include "minigames/logic/logic_types.h"

#include "minigames/logic/close_open_word_game.h"
#include "minigames/logic/dialog_game.h"
#include "minigames/logic/road_puzzle_game.h"

namespace oona {

void RegisterLogicTypes(TypeRegistry& types) {
  types.Add<DialogGame, RoadPuzzleGame, RoadPuzzleGameRotater, CloseOpenWordGame, CloseOpenWordItem>();
}

}  // namespace oona
