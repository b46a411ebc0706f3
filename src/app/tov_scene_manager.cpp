/*
 * Loads scenes in the background, one change at a time, and publishes the progress. LoadScene
 * records the mode and the target and restarts ChangeScene, which runs SceneMove once for a direct
 * change and twice when the loading scene comes first.
 */
#include "app/tov_scene_manager.h"

#include "app/app_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace oona {
namespace {

/// How long a finished load shows its full progress before the scene changes.
constexpr float kFullProgressSeconds = 0.1F;

std::string_view PathOf(Scene scene) {
  switch (scene) {
    case Scene::Main:
      return "Scenes/MainScene";
    case Scene::Home:
      return "Scenes/HomeScene";
    case Scene::Game:
      return "Scenes/GameScene";
    case Scene::Loading:
      return "Scenes/LoadScene";
    default:
      return "Scenes/TitleScene";
  }
}

void BlockInput() {
  // A scene without this object is simply left unblocked.
  if (const SceneObject* block = SceneObject::Find("[SceneLoadBlockImage]")) {
    block->Require<Image>().raycastTarget = true;
  }
}

}  // namespace

int Tov_SceneManager::BuildIndex::Resolve(int& index, Scene scene) {
  // A negative value means not looked up yet, so the search by path runs on first use and its
  // result is kept.
  if (index < 0) index = Scenes::Get().IndexOf(PathOf(scene));
  return index;
}

int Tov_SceneManager::BuildIndex::OfTarget(Scene scene) {
  if (scene == Scene::Game) return gameScene();
  if (scene == Scene::Main) return mainScene();
  return scene == Scene::Home ? homeScene() : titleScene();
}

void Tov_SceneManager::LoadScene(Scene targetScene, bool is_direct) {
  DebugLog("===========LoadScene = {}, isDirect = {}", NamesOf(targetScene).at(static_cast<size_t>(targetScene)),
           is_direct);
  isDirect = is_direct;
  loadingTargetScene = indices.OfTarget(targetScene);
  // Both fields above are set first because ChangeScene reads them as it runs.
  Restart(coChange, ChangeScene());
  if (targetScene == Scene::Main || targetScene == Scene::Home) AppManager::Instance().NextBgm(targetScene);
}

void Tov_SceneManager::SceneLoad(Scene targetScene) { Scenes::Get().Load(PathOf(targetScene)); }

void Tov_SceneManager::OnApplicationPause(bool isPaused) {
  DebugLog("----SceneMgr-OnApplicationPause-----pauseStatus={}", isPaused);
}

Routine Tov_SceneManager::ChangeScene() {
  if (!isDirect) co_await SceneMove(indices.loadingScene());
  co_await SceneMove(loadingTargetScene);
}

Routine Tov_SceneManager::SceneMove(int buildIndex) {
  DebugLog("========SceneMove buildIndex = {}", buildIndex);
  // While this is true GetProgress reports 0, so the loading scene's own load never shows as
  // progress of the target.
  isLoding = buildIndex == indices.loadingScene();
  BlockInput();

  const auto load = Scenes::Get().LoadAsync(buildIndex);
  // Holds the new scene back until the full progress has been shown; otherwise it could appear as
  // soon as it was loaded.
  load->allowActivation = false;
  while (!load->isDone && load->progress < oona::SceneLoad::kReady) {
    progress = load->progress;
    DebugLog("{}========progress = {}", Scenes::Get().ActiveName(), progress);
    co_await NextFrame();
  }
  progress = 1;
  co_await Seconds(kFullProgressSeconds);

  // Waiting for the end matters on the way through the loading scene: the target's load starts
  // only once that scene is in place.
  load->allowActivation = true;
  while (!load->isDone) co_await NextFrame();
}

}  // namespace oona
