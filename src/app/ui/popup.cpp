/*
 * Opens and closes a popup, keeping its animations, its input and its parent's visibility in step.
 * `isOpend` makes repeated calls harmless, and opening and closing each stop the opposite
 * animation before playing their own. `TabUI` children are enabled on opening and disabled on
 * closing.
 */
#include "app/ui/popup.h"

#include "app/ui/tab_ui.h"
#include "data/global.h"
#include "engine/ui/canvas_group.h"

namespace oona {

void UI_PopupBehaviour::Describe(Type<UI_PopupBehaviour>& type) {
  type.Field("popupGroup", &UI_PopupBehaviour::popupGroup).Required();
  type.Field("popupPanel", &UI_PopupBehaviour::popupPanel).Required();
  type.Field("parentPopup", &UI_PopupBehaviour::parentPopup);
  type.Field("animation_ShowPopup", &UI_PopupBehaviour::animation_ShowPopup);
  type.Field("animation_HidePopup", &UI_PopupBehaviour::animation_HidePopup);
  type.Method("OpenPopup", &UI_PopupBehaviour::OpenPopup);
  type.Method("ClosePopup", &UI_PopupBehaviour::ClosePopup);
}

// Both animations run their routines on this component, so it has to be set before either is
// played or stopped through `Play`.
void UI_PopupBehaviour::OnAttach() { animation_ShowPopup.targetObject = animation_HidePopup.targetObject = this; }

void UI_PopupBehaviour::OpenPopup() {
  if (std::exchange(isOpend, true)) return;
  // A hide animation left running would go on posing the same groups, and could switch the object
  // off after it has been reopened.
  animation_HidePopup.Stop();
  animation_ShowPopup.Play();
  SetTakesInput(true);
  if (parentPopup) {
    // Closing under a parent sets this group's alpha to 0, so reopening has to bring it back.
    popupGroup->alpha = 1;
    parentPopup->OpenChildPopup();
  }
  for (TabUI* tabs : Object().GetAllInChildren<TabUI>()) tabs->SetEnabled(true);
}

void UI_PopupBehaviour::ClosePopup() {
  DebugLog("-----ClosePopup");
  // The flag is cleared by the same step that tests it, so a second close leaves before it
  // restarts the animation.
  if (!std::exchange(isOpend, false)) return DebugLog("-----Closed break");
  Hide();
  if (parentPopup) popupGroup->alpha = 0;

  const auto tabUIList = Object().GetAllInChildren<TabUI>(true);
  DebugLog("-----tabUIList c = {}", tabUIList.size());
  for (TabUI* tabs : tabUIList) tabs->SetEnabled(false);
}

void UI_PopupBehaviour::OpenChildPopup() { popupGroup->alpha = 0; }

void UI_PopupBehaviour::CloseChildPopup() { popupGroup->alpha = 1; }

// The parent is brought back here and not in `ClosePopup`, so that subclasses which call `Hide`
// directly restore it too.
void UI_PopupBehaviour::Hide() {
  animation_ShowPopup.Stop();
  animation_HidePopup.Play();
  SetTakesInput(false);
  if (parentPopup) parentPopup->CloseChildPopup();
}

void UI_PopupBehaviour::SetTakesInput(bool takesInput) {
  popupGroup->interactable = takesInput;
  // Blocking raycasts is switched along with interaction, or a popup on its way out would still
  // catch presses meant for what lies beneath.
  popupGroup->blocksRaycasts = takesInput;
}

}  // namespace oona
