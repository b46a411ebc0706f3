/*
 * Moves the fire on by one group for each blow that BlowGame lets through, and wins on the last.
 */
#include "minigames/sensors/shout_campfire_game.h"

#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {

void ShoutCampfireGame::Describe(Type<ShoutCampfireGame>& type) {
  type.Extends<BlowGame>();
  type.Field("groups", &ShoutCampfireGame::groups);
}

void ShoutCampfireGame::Validate(const Validator& check) const {
  BlowGame::Validate(check);
  check.That(groups.size() == kBlows + 1, "needs four groups");
}

void ShoutCampfireGame::GameResult() {
  ++gameSequence;
  // The first blow shows groups[1] and the third groups[3]; groups[0] is the state before them.
  for (size_t i = 0; i < groups.size(); ++i) groups[i]->SetActive(i == gameSequence);
  if (IsDone()) Stage().CustomResult(true);
}

}  // namespace oona
