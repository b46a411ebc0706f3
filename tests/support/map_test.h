#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/global.h"
#include "playtest/view.h"
#include "support/game_test.h"

namespace oona {

using playtest::SceneName;

/// The real scenes over stage rows of the test's own, whose games are empty.
///
/// Stages 1 to 12 form a chain of level 1 with the fixed games 101 to 112; stage 13 is not usable. The
/// games 201 and 202 are of level 2.
class MapTest : public ColdGameTest {
 protected:
  /// Starts a new player's game as far as the title, with `contentSql` run on those rows.
  void Start(std::string_view contentSql = "");
  /// The same, and on to the map, past the prologue and with the first `won` stages cleared.
  void StartOnMap(std::string_view contentSql = "", int won = 0);
  /// Loads the map, as leaving a stage does, and waits until all is still.
  void EnterMap() const;
  /// Plays a stage's part: clears it and sends Oona on.
  void ReturnFromClear(int stage) const;

  void TapStage(int stage) const;

  static Stages Row(int stage) { return Box().GetStages(stage).value(); }
  static SceneObject& Node(int stage) { return Named(std::to_string(stage)); }
  /// The stage whose node Oona stands on; 0 while she is on her way.
  static int OonaStage();
  /// Without its folder.
  static std::string PictureOf(const SceneObject& object);
  static std::string BoardOf(int stage) { return PictureOf(*Node(stage).FindDescendant("Board")); }
  /// The marks that can be seen.
  static std::vector<std::string> MarksOf(int stage);
  static std::string CatfoodShown();
  std::vector<std::string> TakeLinks() const { return host->journal.TakeNames("link"); }
};

}  // namespace oona
