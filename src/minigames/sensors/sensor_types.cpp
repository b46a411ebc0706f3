/*
 * Makes the components of the sensor minigames known to the type registry.
 */
#include "minigames/sensors/sensor_types.h"

#include "minigames/sensors/birthday_game.h"
#include "minigames/sensors/ghost_coming_game.h"
#include "minigames/sensors/mouse_run_game.h"
#include "minigames/sensors/shake_dice_game.h"
#include "minigames/sensors/share_water_game.h"
#include "minigames/sensors/shout_campfire_game.h"
#include "minigames/sensors/volume_off_game.h"

namespace oona {

void RegisterSensorGameTypes(TypeRegistry& types) {
  // BlowGame is not in the list because it is abstract; GhostComingGame and ShoutCampfireGame take
  // over its description through Extends.
  types.Add<BirthdayGame, BirthdayGameCandleSetter, GhostComingGame, ShoutCampfireGame>();
  types.Add<ShakeDiceGame, ShakeDiceGameSensor, ShakeDiceGameAniObj>();
  types.Add<ShareWaterGame, MouseRunGame, VolumeOffGame>();
}

}  // namespace oona
