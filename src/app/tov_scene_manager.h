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
  void OnApplicationPause(bool isPaused) override;

  Routine ChangeScene(Scene targetScene);
  Routine SceneMove(Scene scene);

  RoutineHandle coChange;
  float progress = 0;
  bool isLoding = false;
  bool isDirect = false;
};

}  // namespace oona
