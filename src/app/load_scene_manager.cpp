/*
 * Turns the progress of a scene load into footprints. Until AppManager is loaded the single foot
 * from OnStart stays; after that each update reads the progress and shows all feet but the last,
 * which waits for SceneLoad::kReady.
 */
#include "app/load_scene_manager.h"

#include "app/app_manager.h"
#include "app/tov_scene_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace oona {

void LoadSceneManager::Describe(Type<LoadSceneManager>& type) {
  type.Field("feets", &LoadSceneManager::feets).Required();
}

void LoadSceneManager::OnUpdate() {
  if (!AppManager::Instance().IsLoaded()) return;
  const float progress = Tov_SceneManager::Instance().GetProgress();
  DebugLog("----LOADING progress = {}", progress);
  // The highest value counts, so the last foot does not vanish if the progress falls back.
  memo_progress = std::max(memo_progress, progress);
  ShowFeet(memo_progress < SceneLoad::kReady ? feets.size() - 1 : feets.size());
}

void LoadSceneManager::ShowFeet(size_t count) const {
  // A row of one foot gives a count of 0 while loading, and the test for index 0 still shows it.
  for (size_t i = 0; i < feets.size(); ++i) feets[i]->SetEnabled(i == 0 || i < count);
}

}  // namespace oona
