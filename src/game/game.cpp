/*
 * Prepares an engine for this game and starts it. InstallGame resets the global state, registers
 * the component types and sets the scene list; StartGame does that first, because loading a scene
 * relies on both the types and the list.
 */
#include "game/game.h"

#include "app/app_types.h"
#include "app/sound/sound_types.h"
#include "app/ui/app_ui_types.h"
#include "blocks/block_types.h"
#include "data/data_types.h"
#include "data/global.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "meta/bonus/bonus_types.h"
#include "meta/collection/collection_types.h"
#include "meta/home/home_types.h"
#include "meta/map/map_types.h"
#include "meta/menus/menu_types.h"
#include "minigames/action/action_types.h"
#include "minigames/ladder/ladder_types.h"
#include "minigames/logic/logic_types.h"
#include "minigames/math/math_types.h"
#include "minigames/memory/memory_types.h"
#include "minigames/relay/relay_types.h"
#include "minigames/sensors/sensor_types.h"
#include "stage/stage_types.h"

namespace oona {

void InstallGame(Engine& engine) {
  Global::Reset();
  TypeRegistry& types = engine.GetResources().Types();
  RegisterDataTypes(types);
  RegisterSoundTypes(types);
  RegisterAppUiTypes(types);
  RegisterAppTypes(types);
  RegisterStageTypes(types);
  RegisterBlockTypes(types);
  RegisterBonusTypes(types);
  RegisterCollectionTypes(types);
  RegisterLadderTypes(types);
  RegisterMathTypes(types);
  RegisterActionGameTypes(types);
  RegisterRelayTypes(types);
  RegisterSensorGameTypes(types);
  RegisterLogicTypes(types);
  RegisterMemoryTypes(types);
  RegisterMapTypes(types);
  RegisterHomeTypes(types);
  RegisterMenuTypes(types);
  // The order matters: scenes are loaded by index, and StartGame takes index 0 for the title.
  engine.GetScenes().SetList(
      {"Scenes/TitleScene", "Scenes/MainScene", "Scenes/HomeScene", "Scenes/GameScene", "Scenes/LoadScene"});
}

void StartGame(Engine& engine) {
  InstallGame(engine);
  // Without a title nobody could tell the player what is wrong, so this one throws.
  engine.GetResources().RequireTemplate("Scenes/TitleScene", Node());
  // Requested here and carried out by Advance, so the title is in place before the engine's first
  // step.
  engine.GetScenes().LoadAsync(0);
  engine.GetScenes().Advance();
}

}  // namespace oona
