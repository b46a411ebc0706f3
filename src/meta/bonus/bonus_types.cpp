/*
 * Adds the bonus popups and the rock-paper-scissors result trigger to the type registry in a
 * single call.
 */
#include "meta/bonus/bonus_types.h"

#include "meta/bonus/bonus_offers.h"
#include "meta/bonus/roulette_pop_setter.h"
#include "meta/bonus/rps_game_pop_setter.h"

namespace oona {

void RegisterBonusTypes(TypeRegistry& types) {
  types.Add<TryRPSGamePopSetter, RPSGamePopSetter, RPSGamePopResultTrigger, TryRoulettePopSetter, RoulettePopSetter>();
}

}  // namespace oona
