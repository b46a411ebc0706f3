/*
 * Carries out a reaction in a fixed order: objects on, objects off, players started, and last the
 * key handed to the ObjectActions on the same object. A message reaches it through SetEventAction,
 * other code through SetAction. The ended flag has two uses: it stops this reaction from running
 * again, and it keeps other reactions from switching the object it sits on.
 */
#include "blocks/reactions/event_target_action.h"

#include "blocks/reactions/object_action.h"
#include "blocks/reactions/play_action.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

/// An object whose own reaction has ended keeps its state for the rest of the stage.
bool CanBeSwitched(const SceneObject* object) {
  if (!object) return false;
  const auto* reaction = object->Get<EventTargetAction>();
  // An object without a reaction of its own can be switched at any time.
  return !reaction || !reaction->IsEnded();
}

}  // namespace

void EventTargetAction::Describe(Type<EventTargetAction>& type) {
  type.Field("keyID", &EventTargetAction::keyID);
  type.Field("isActionEnd", &EventTargetAction::isActionEnd);
  type.Field("isActiveImage", &EventTargetAction::isActiveImage);
  type.Field("isScreenBlock", &EventTargetAction::isScreenBlock);
  type.Field("onObjects", &EventTargetAction::onObjects);
  type.Field("offObjects", &EventTargetAction::offObjects);
  type.Field("playObjects", &EventTargetAction::playObjects);
  type.Field("needObjects", &EventTargetAction::needObjects);
  type.Field("isNeedActive", &EventTargetAction::isNeedActive);
  type.Method("SetEventAction", &EventTargetAction::SetEventAction)
      .CheckArgument([](const std::string& key, const Validator& check, const SceneObject& receiver) {
        // An object may carry several reactions with different keys, so the argument passes if at
        // least one of them has it.
        const auto reactions = receiver.GetAll<EventTargetAction>();
        check.That(std::ranges::count(reactions, key, &EventTargetAction::keyID) > 0,
                   fmt::format("{} has no reaction to \"{}\"", receiver.Path(), key));
      });
}

void EventTargetAction::Validate(const Validator& check) const {
  // Checks the default state too, which PlayAction's own validation skips: a player listed here
  // really is going to be played.
  for (const auto& player : playObjects) check.State(&player->Object(), player->PlayName());
}

bool EventTargetAction::SetAction(std::string_view key) {
  DebugLog("--SetAction g n = {}, keyID = {}, key = {}", Object().Name(), keyID, key);
  if (key != keyID || isEnded) return false;
  for (SceneObject* object : onObjects) {
    if (CanBeSwitched(object)) SwitchOn(*object);
  }
  // Runs after the switching on, so an object in both lists ends up off.
  for (SceneObject* object : offObjects) {
    if (CanBeSwitched(object)) object->SetActive(false);
  }
  // Players start after the switching, so that one on an object just switched on is already active
  // when it plays.
  for (PlayAction* player : playObjects) {
    if (player) player->Play();
  }
  // Set before the key is passed on: if an ObjectAction's message leads back here with the same
  // key, an ending reaction refuses it instead of running twice.
  if (isActionEnd) isEnded = true;
  if (isScreenBlock) Stage().ScreenBlock();
  for (ObjectAction* action : Object().GetAll<ObjectAction>()) action->SetAction(keyID);
  return true;
}

void EventTargetAction::SwitchOn(SceneObject& object) const {
  object.SetActive(true);
  // Without isActiveImage the image is left as it was, even though its object is switched on.
  if (auto* image = object.Get<Image>(); image && isActiveImage) {
    image->SetEnabled(true);
    image->raycastTarget = true;
  }
}

}  // namespace oona
