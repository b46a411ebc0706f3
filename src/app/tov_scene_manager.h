#pragma once

#include "data/global.h"
#include "engine/scene/persistent.h"

namespace oona {

/// The scene loader. It blocks input while a load runs and tells the hub which music is coming.
class Tov_SceneManager final : public Persistent<Tov_SceneManager> {
 public:
  static constexpr const char* kObjectName = "[SceneManager]";

  /// Changes to the stage, the map or the home (to the title for any other value), at once or by way of
  /// the loading scene. It takes the place of a change that is still under way.
  void LoadScene(Scene targetScene, bool is_direct);
  /// Replaces the scene at the end of this step, with no progress, input block or change of music.
  static void SceneLoad(Scene targetScene);

  /// Of the target scene, from 0 to 1.
  float GetProgress() const { return isLoding ? 0 : progress; }
  /// Whether the load that runs now is that of the loading scene itself.
  bool IsLoding() const { return isLoding; }
  /// The mode of the last `LoadScene`.
  bool IsDirect() const { return isDirect; }

 private:
  /// The scenes' places in the build, each looked up on first use.
  class BuildIndex {
   public:
    int mainScene() { return Resolve(_main, Scene::Main); }
    int gameScene() { return Resolve(_game, Scene::Game); }
    int loadingScene() { return Resolve(_loading, Scene::Loading); }
    int titleScene() { return Resolve(_title, Scene::Title); }
    int homeScene() { return Resolve(_home, Scene::Home); }
    int OfTarget(Scene scene);

   private:
    static int Resolve(int& index, Scene scene);

    int _main = -1, _game = -1, _loading = -1, _title = -1, _home = -1;
  };

  void OnApplicationPause(bool isPaused) override;

  Routine ChangeScene();
  Routine SceneMove(int buildIndex);

  BuildIndex indices;
  int loadingTargetScene = 0;
  RoutineHandle coChange;
  float progress = 0;
  bool isLoding = false;
  bool isDirect = false;
};

}  // namespace oona
