/*
 * Registers the component types of the relay mini-games; a new component of this group belongs in
 * one of these lists to be known to the registry.
 */
#include "minigames/relay/relay_types.h"

#include "minigames/relay/countdown_games.h"
#include "minigames/relay/pinocio_game.h"
#include "minigames/relay/play_ground_in_bear_game.h"
#include "minigames/relay/relay_games.h"
#include "minigames/relay/weightlifting_game.h"

namespace oona {

void RegisterRelayTypes(TypeRegistry& types) {
  types.Add<PlayGroundInBearGame, PinocioGame, WeightliftingGame, WeightliftingGameObj>();
  types.Add<CarefullyBicycleGame, TestPaperGame>();
  types.Add<CaskManGame, WayPointGame, CeilingCatGame>();
}

}  // namespace oona
