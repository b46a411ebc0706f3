/*
 * Registers the components of the cat, falling, balloon, basketball and rabbit minigames with the
 * given registry, helper components alongside the games they serve.
 */
#include "minigames/action/action_types.h"

#include "minigames/action/avoid_cat.h"
#include "minigames/action/avoid_falling_game.h"
#include "minigames/action/balloon_pang_game.h"
#include "minigames/action/basketball_game.h"
#include "minigames/action/rabbit_turtle_run_game.h"

namespace oona {

void RegisterActionGameTypes(TypeRegistry& types) {
  types.Add<AvoidCat, AvoidCatItem, AvoidCatPusher, AvoidFallingGame, AvoidFallingItem, BalloonPangGame>();
  types.Add<Bastketball3ButtonGame, Bastketball3ButtonGameGaolSetter, RabbitTurtleRunGame, RabbitTurtleAccelator>();
}

}  // namespace oona
