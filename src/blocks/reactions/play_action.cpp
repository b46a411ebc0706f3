/*
 * Links an animator's clip with the stage in both directions. A reaction calls Play, which starts
 * the configured state; the clip's events then call the methods registered here by name. Next is
 * the central one: it informs the callback, runs the object's own reaction and collects the item,
 * and EndNext adds the switching off. The self event link governs both the reaction and the
 * collecting.
 */
#include "blocks/reactions/play_action.h"

#include "blocks/inventory/inventory_action.h"
#include "blocks/reactions/event_target_action.h"
#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"
#include "stage/input/inven_list_item.h"

namespace oona {

void PlayAction::Describe(Type<PlayAction>& type) {
  type.Field("keyID", &PlayAction::keyID);
  type.Field("playName", &PlayAction::playName);
  type.Field("normalizedTime", &PlayAction::normalizedTime);
  type.Field("isSelfEventLink", &PlayAction::isSelfEventLink);
  type.Field("isPlayEnd", &PlayAction::isPlayEnd);
  type.Method("Next", &PlayAction::Next);
  type.Method("EndNext", &PlayAction::EndNext);
  type.Method("End", &PlayAction::End);
  type.Method("Result", &PlayAction::Result);
  type.Method("Destroy", &PlayAction::Destroy);
  type.Method("GameBreak", &PlayAction::GameBreak);
  type.Method("ScreenBlock", &PlayAction::ScreenBlock);
  type.Method("ScreenFree", &PlayAction::ScreenFree);
  type.Method("SetCustomFailText", &PlayAction::SetCustomFailText);
  type.Method("AnimatorOff", &PlayAction::AnimatorOff);
  type.Method("AnimatorOn", &PlayAction::AnimatorOn);
}

// A player that is only there for its events has no use for the default state.
void PlayAction::Validate(const Validator& check) const {
  if (playName != "Start") check.State(&Object(), playName);
}

void PlayAction::Play(std::string_view key) {
  auto* animator = Object().Get<Animator>();
  // Without an animator nothing is played and the player does not end, so it can still be used
  // once there is one.
  if (key != keyID || isEnded || !animator) return;
  animator->PlayFrom(playName, normalizedTime);
  if (isPlayEnd) isEnded = true;
}

bool PlayAction::IsCollectedByClip() const {
  // Asked anew each time, since SetSelfEventLink can change the answer while the stage runs.
  const auto* item = Object().Get<InventoryAction>();
  return isSelfEventLink && item && item->GetInventoring() == Inventoring::AnimationEnd;
}

// The order is callback, reaction, collecting. The first two happen even if there is no item to
// collect or collecting it fails.
void PlayAction::Next() {
  callback.Send();
  if (auto* reaction = Object().Get<EventTargetAction>(); reaction && isSelfEventLink) reaction->SetAction();
  if (!IsCollectedByClip() || !Object().Require<InventoryAction>().Collect()) return;
  // Reached only after the item has really been collected; a failed Collect leaves the copies in
  // the inventory list alone.
  for (InvenListItem* item : Stage().GetInvenContent().GetAllInChildren<InvenListItem>()) item->ClearCopy();
}

void PlayAction::EndNext() {
  Next();
  // An item that its clip collects is not switched off here, even if Collect has just failed.
  // Anything else is.
  if (!IsCollectedByClip()) End();
}

void PlayAction::Result() { Stage().PlayActionResult(Object().Name()); }

void PlayAction::GameBreak() {
  // None of the events here takes the pause back, so a clip that calls this leaves that to others.
  Stage().SetGamePause(true);
  Stage().ScreenBlock();
}

void PlayAction::ScreenBlock() { Stage().ScreenBlock(); }
void PlayAction::ScreenFree() { Stage().ScreenFree(); }
void PlayAction::SetCustomFailText(const std::string& text_id) { Stage().SetCustomFailText(text_id); }
// This and AnimatorOn require an animator, whereas Play simply returns without one.
void PlayAction::AnimatorOff() { Object().Require<Animator>().SetEnabled(false); }
void PlayAction::AnimatorOn() { Object().Require<Animator>().SetEnabled(true); }

}  // namespace oona
