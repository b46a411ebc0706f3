/*
 * The puzzle is solved by comparing a few tile angles with fixed values, not by searching for a
 * path. A tap on a tile changes its angle and calls RefreshGoButton, which enables the button
 * while FindRoute has an answer. ClickedGo asks FindRoute again, blocks the screen and plays the
 * animations of the exit found.
 */
#include "minigames/logic/road_puzzle_game.h"

#include "blocks/wiring.h"
#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "engine/ui/button.h"
#include "stage/game_scene_manager.h"

namespace oona {

void RoadPuzzleGame::Describe(Type<RoadPuzzleGame>& type) {
  type.Field("roads", &RoadPuzzleGame::roads).Required();
  type.Field("cat", &RoadPuzzleGame::cat).Required();
  type.Field("panelMove", &RoadPuzzleGame::panelMove).Required();
  type.Field("goLeft", &RoadPuzzleGame::goLeft).Required();
  type.Field("goRight", &RoadPuzzleGame::goRight).Required();
  type.Field("goUp", &RoadPuzzleGame::goUp).Required();
  type.Field("resultLeft", &RoadPuzzleGame::resultLeft).Required();
  type.Field("resultRight", &RoadPuzzleGame::resultRight).Required();
  type.Field("resultUp", &RoadPuzzleGame::resultUp).Required();
  type.Field("btnGo", &RoadPuzzleGame::btnGo).Required();
  type.Method("ClickedGo", &RoadPuzzleGame::ClickedGo);
}

void RoadPuzzleGame::Validate(const Validator& check) const {
  // FindRoute indexes tiles up to 8 without a check of its own.
  check.That(roads.size() == 9, "roads must name nine tiles");
  for (const char* route : {"Left", "Right", "Up"}) check.State(&panelMove->Object(), route);
  for (const auto& part : {goLeft, goRight, goUp, resultLeft, resultRight, resultUp})
    check.State(&part->Object(), "Start");
}

// Every route comes in from below through the bends 7, 8 and 5. Tile 4 is a crossing, 1 and 3 are straight.
std::optional<RoadPuzzleGame::Route> RoadPuzzleGame::FindRoute() const {
  // Exact comparison works because the angles are whole quarter turns that ClickedRoad keeps in
  // four values.
  const auto isAt = [this](size_t tile, float degree) { return roads[tile]->GetDegree() == degree; };
  if (!isAt(7, -180) || !isAt(8, 0)) return {};
  // Tile 5 decides the way: at -180 it leads out to the right, at -270 into the crossing.
  if (isAt(5, -180)) return Route{"Right", "----RIGHT!!", goRight, resultRight};
  if (!isAt(5, -270)) return {};
  // A straight tile fits at two angles, half a turn apart. If tiles 3 and 1 both fit, Left wins
  // because it is tested first.
  if (isAt(3, 0) || isAt(3, -180)) return Route{"Left", "----LEFT!!", goLeft, resultLeft};
  if (isAt(1, -90) || isAt(1, -270)) return Route{"Up", "----UP!!", goUp, resultUp};
  return {};
}

void RoadPuzzleGame::RefreshGoButton() { btnGo->interactable = FindRoute().has_value(); }

void RoadPuzzleGame::ClickedGo() {
  DebugLog("----ClickedGo");
  PlayTouchSound();
  const auto route = FindRoute();
  if (!route) return;
  DebugLog("{}", route->logLine);
  Stage().ScreenBlock();
  panelMove->Play(route->name);
  ShowAndPlay(route->go->Object());
  ShowAndPlay(route->result->Object());
  cat->SetActive(false);
}

void RoadPuzzleGameRotater::Describe(Type<RoadPuzzleGameRotater>& type) {
  type.Field("body", &RoadPuzzleGameRotater::body).Required();
  type.Field("rotateTarget", &RoadPuzzleGameRotater::rotateTarget);
  type.Method("ClickedRoad", &RoadPuzzleGameRotater::ClickedRoad);
}

void RoadPuzzleGameRotater::Validate(const Validator& check) const {
  // Taps count on from the field, not from the object, so a mismatch would make the first tap
  // jump.
  check.That(rotateTarget == Object().Rotation(), "rotateTarget must be the tile's rotation");
}

void RoadPuzzleGameRotater::ClickedRoad() {
  PlayTouchSound();
  rotateTarget -= 90;
  // From -270 a tap gives -360, stored as 0 because FindRoute compares with 0.
  if (rotateTarget <= -360) rotateTarget = 0;
  Object().SetRotation(rotateTarget);
  body->RefreshGoButton();
}

}  // namespace oona
