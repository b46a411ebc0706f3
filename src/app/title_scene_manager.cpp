/*
 * Starts the hub, waits for it to call InitComplete by name, and then loads the main scene after
 * half a second.
 */
#include "app/title_scene_manager.h"

#include "app/app_manager.h"
#include "app/tov_scene_manager.h"
#include "data/box_manager.h"

namespace oona {

void TitleSceneManager::Describe(Type<TitleSceneManager>& type) {
  type.Method("InitComplete", &TitleSceneManager::InitComplete);
}

void TitleSceneManager::OnCreate() { AppManager::Instance().Init(&Object(), "InitComplete"); }

void TitleSceneManager::OnStart() { Global::scene = Scene::Title; }

void TitleSceneManager::InitComplete() {
  // Zero means that no stage is chosen yet; a choice already made is kept.
  if (Global::selectedStageID == 0) Global::selectedStageID = BoxManager::Instance().GetStages_FirstClosedStageID();
  StartRoutine(DelayStart());
}

Routine TitleSceneManager::DelayStart() {
  co_await Seconds(0.5F);
  // Set before the load, so the global names the new scene while the title is still showing.
  Global::scene = Scene::Main;
  Tov_SceneManager::Instance().LoadScene(Scene::Main, true);
}

}  // namespace oona
