/*
 * One counted blow is enough: GameResult sets isOnce, which ends the base class's routine, and
 * swaps the ghost for the object that plays its flight.
 */
#include "minigames/sensors/ghost_coming_game.h"

#include "blocks/movers/object_limit_time_mover.h"
#include "blocks/reactions/play_action.h"
#include "engine/animation/animator.h"
#include "stage/game_scene_manager.h"

namespace oona {

void GhostComingGame::Describe(Type<GhostComingGame>& type) {
  type.Extends<BlowGame>();
  type.Field("normalGhost", &GhostComingGame::normalGhost).Required();
  type.Field("clearAniObj", &GhostComingGame::clearAniObj).Required();
  type.Field("timeMover", &GhostComingGame::timeMover).Required();
  type.Method("StopGhostAni", &GhostComingGame::StopGhostAni);
}

void GhostComingGame::GameResult() {
  isOnce = true;
  clearAniObj->SetActive(true);
  clearAniObj->Require<PlayAction>().Play();
  normalGhost->SetActive(false);
  timeMover->SetPause();
  // Makes IsGamePause true, so the countdown halts, but leaves the controller's isDecided alone,
  // so a result can still be reported afterwards.
  Stage().SetGameFinished(true);
  Stage().ScreenBlock();
}

void GhostComingGame::StopGhostAni() { normalGhost->Require<Animator>().SetEnabled(false); }

}  // namespace oona
