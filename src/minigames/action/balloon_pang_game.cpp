/*
 * Waits two seconds after content's request, then reports whether AreAll holds for the listed
 * objects as the stage result.
 */
#include "minigames/action/balloon_pang_game.h"

#include "stage/game_scene_manager.h"

namespace oona {

void BalloonPangGame::Describe(Type<BalloonPangGame>& type) {
  type.Field("checkObjs", &BalloonPangGame::checkObjs);
  type.Field("normalMan", &BalloonPangGame::normalMan).Required();
  type.Field("sadMan", &BalloonPangGame::sadMan).Required();
  type.Method("StartDelayCheck", &BalloonPangGame::StartDelayCheck);
}

void BalloonPangGame::StartDelayCheck() {
  if (!coChecker) coChecker = StartRoutine(DelayResultCheck());
}

Routine BalloonPangGame::DelayResultCheck() {
  co_await Seconds(2);
  const bool areAllThere = AreAll(checkObjs, true);
  Stage().CustomResult(areAllThere);
  if (areAllThere) co_return;
  // Reached only on a loss: the sad figure takes the normal one's place.
  normalMan->SetActive(false);
  sadMan->SetActive(true);
}

}  // namespace oona
