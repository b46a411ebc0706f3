/*
 * Turns a matching action key into a press of one HUD button on the stage manager; other keys do
 * nothing.
 */
#include "blocks/drag/action_ui.h"

#include "stage/game_scene_manager.h"

namespace oona {

void ActionUI::Describe(Type<ActionUI>& type) {
  type.Field("eventKey", &ActionUI::eventKey);
  type.Field("targetAction", &ActionUI::targetAction);
}

void ActionUI::SetAction(std::string_view key) const {
  // Indexed by UIAction, so the order must follow that enum: Retry is 2 and picks ClickedRetry.
  constexpr std::array kButtons{&GameSceneManager::ClickedMission, &GameSceneManager::ClickedGoMain,
                                &GameSceneManager::ClickedRetry, &GameSceneManager::ClickedHint};
  if (key == eventKey) (Stage().*kButtons.at(static_cast<size_t>(targetAction)))();
}

}  // namespace oona
