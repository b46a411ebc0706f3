// `game ID`: straight into one game, by the hand-over that the map makes.

#include <climits>

#include "app/app_manager.h"
#include "app/tov_scene_manager.h"
#include "data/box_manager.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "playtest/view.h"
#include "playtest/words.h"
#include "stage/game_scene_manager.h"

namespace oona::playtest {
namespace {

// Whatever game is asked for is played as this stage.
constexpr int kStage = 1;
// Granted to each of the two waits separately.
constexpr float kPatience = 30;

bool HasStartedUp() {
  const AppManager* hub = AppManager::Existing();
  return hub && hub->IsLoaded() && !Scenes::Get().IsLoading() && SceneName() != "Loading";
}

void EnterStage(int game) {
  BoxManager& save = BoxManager::Instance();
  // The link is written in both directions, and before the scene is loaded.
  save.SetGames_Stage(game, kStage);
  save.SetStages_Game(kStage, game);
  save.AddGames_GameTry(game);

  Global::currentGameID = game;
  Global::selectedStageID = kStage;
  Global::currentStageData = save.GetStages(kStage);
  // Needs the stage data set just above; without any, the game does not count as a replay.
  Global::isReplay = Global::currentStageData && Global::currentStageData->Win == 1;
  Global::isRetry = false;
  Global::isUsableMicrophone = AppManager::IsUserPermission("android.permission.RECORD_AUDIO");
  Global::scene = Scene::Game;
  Tov_SceneManager::Instance().LoadScene(Scene::Game, true);
}

// The order matters: the stage is asked only once there is a game manager.
bool IsStageSetUp() { return AppManager::Instance().gameMgr && Stage().IsInit() && !Scenes::Get().IsLoading(); }

}  // namespace

Playtest::Action Playtest::Game(Words& words) {
  const int game = words.Integer("ID", 1, INT_MAX);
  // Checked while the command is read, so an unknown ID is refused before any step is run.
  if (!Resources::Get().FindFile(fmt::format("Prefabs/Game/Game{}.yaml", game))) {
    throw Refusal("there is no game {}", game);
  }
  return [this, game](Answer&) {
    if (!RunUntil(HasStartedUp, kPatience)) throw Refusal("the game did not finish starting up");
    // The scene that is left may be a stage too.
    const Ref<SceneObject> oldScene = World::Get().Top().Children().front();
    EnterStage(game);
    // Coming from another stage, the set-up test could already be true of the old one. The
    // reference to the old scene turns false once that scene is gone, so both together mean the
    // new stage.
    if (!RunUntil([&] { return !oldScene && IsStageSetUp(); }, kPatience)) throw Refusal("the stage was not set up");
  };
}

}  // namespace oona::playtest
