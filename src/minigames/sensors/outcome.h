#pragma once

#include "blocks/wiring.h"
#include "stage/game_scene_manager.h"

namespace oona {

/// Reports a game's result, and fires "Correct" or "Wrong" on its object for the content to act it out.
inline void ReportOutcome(const SceneObject& game, bool isCorrect) {
  FireKey(game, isCorrect ? "Correct" : "Wrong");
  Stage().CustomResult(isCorrect);
}

}  // namespace oona
