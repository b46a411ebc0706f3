/*
 * Registers the components of three memory games with the type registry: the games themselves,
 * their paper setter, card and number item.
 */
#include "minigames/memory/memory_types.h"

#include "minigames/memory/calendar_game.h"
#include "minigames/memory/card_reverse_game.h"
#include "minigames/memory/number_count_game.h"

namespace oona {

void RegisterMemoryTypes(TypeRegistry& types) {
  types.Add<CalendarGame, CalendarGamePaperSetter, CardReverseGame, CardReverseItem, NumberCountGame,
            NumberCountGameItemSetter>();
}

}  // namespace oona
