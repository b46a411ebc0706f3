#pragma once

#include "stage/game_scene_manager.h"
#include "support/game_test.h"

namespace oona {

/// The real stage scene around a template and rows of the test's own, as stage 1 of a new save.
class StageTest : public ColdGameTest {
 protected:
  /// Enters the game with that number, and so with its rules. `children` are those of its template's
  /// root, in YAML's flow style. `contentSql` runs on a bare level 1 row for the game and the stage.
  void Enter(int game, const std::string& children, const std::string& contentSql = "");
  /// Enters the same game again, as the map would.
  void EnterAgain();

  /// A point counted from the middle of the screen, like a template's `at`.
  static Vec2 At(float x, float y) { return Vec2(720, 1280) + Vec2(x, y); }
};

}  // namespace oona
