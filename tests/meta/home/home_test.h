#pragma once

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "support/game_test.h"

namespace oona {

/// Visits to the real home scene.
class HomeTest : public GameTest {
 protected:
  /// Collects the first cats of the content; the very first is Cheese.
  void Collect(int count) const { ChangeSave(fmt::format("UPDATE NewCats SET Home = 1 WHERE idx <= {}", count)); }

  void Visit() {
    EnterScene(Scene::Home);
    Step(2);
  }

  void RestartAndVisit() {
    Relaunch();
    Boot();
    Visit();
  }

  static SceneObject& Cat(std::string_view id) { return *Named("Cats").FindDescendant(id); }
  static bool IsShown(std::string_view id) { return Cat(id).FindDescendant("Body")->IsActiveInHierarchy(); }
  static float Zoom() { return Named("House").Scale().x; }

  /// The sounds since the last call.
  std::vector<std::string> TakeSounds() const { return host->journal.TakeNames("sound"); }
};

}  // namespace oona
