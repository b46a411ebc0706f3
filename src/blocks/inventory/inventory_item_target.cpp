/*
 * Decides whether an item dropped on an object gets an answer, and passes its colour on.
 * SetEventTargetAction first asks the InventoryHitTargetAction on the same object, if there is
 * one, and fires the item's key only when the place is right. Colours go separately to every
 * InventoryToColorSetter on the object, and each picks out its own key.
 */
#include "blocks/inventory/inventory_item_target.h"

#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "stage/input/obj_pick_controller.h"
#include "stage/names.h"

namespace oona {

void InventoryItemTarget::Describe(Type<InventoryItemTarget>& type) {
  type.Field("isOnceUsedInvenItem", &InventoryItemTarget::isOnceUsedInvenItem);
  type.Field("needObjects", &InventoryItemTarget::needObjects);
  type.Field("isGameObjActiveTarget", &InventoryItemTarget::isGameObjActiveTarget);
}

bool InventoryItemTarget::SetEventTargetAction(std::string_view key) const {
  const auto* place = Object().Get<InventoryHitTargetAction>();
  // The order matters: CheckHit fires its own key on success, even if no reaction then answers to
  // the item's key.
  return (!place || place->CheckHit()) && FireKey(Object(), key);
}

void InventoryItemTarget::TrySetInventoryColor(std::string_view key, Color color) const {
  for (const auto* setter : Object().GetAll<InventoryToColorSetter>()) setter->SetInventoryColor(key, color);
}

void InventoryHitTargetAction::Describe(Type<InventoryHitTargetAction>& type) {
  type.Field("hitObjects", &InventoryHitTargetAction::hitObjects);
  type.Field("blockObjects", &InventoryHitTargetAction::blockObjects);
  type.Field("targetKey", &InventoryHitTargetAction::targetKey);
}

bool InventoryHitTargetAction::CheckHit() const {
  Names hits;
  // Reads the pointer as it is now, so this must be called while it is still at the place of the
  // drop.
  for (const SceneObject* hit : ObjPickController::ShotRaycast_All(Input::Get().PointerPosition()))
    hits.insert(hit->Name());
  // Objects are matched by name, so another object with the same name counts as well. A null entry
  // never blocks, but in hitObjects it makes the check fail.
  const auto isHit = [&hits](const SceneObject* object) { return object && hits.contains(object->Name()); };
  // One blocking object outweighs all the hits. If both lists are empty, every place passes.
  if (std::ranges::any_of(blockObjects, isHit) || !std::ranges::all_of(hitObjects, isHit)) return false;
  FireKey(Object(), targetKey);
  return true;
}

void InventoryToColorSetter::Describe(Type<InventoryToColorSetter>& type) {
  type.Field("keyID", &InventoryToColorSetter::keyID);
  type.Field("colorTargets", &InventoryToColorSetter::colorTargets);
}

void InventoryToColorSetter::SetInventoryColor(std::string_view key, Color color) const {
  if (key != keyID) return;
  for (const auto& graphic : colorTargets) graphic->color = color;
}

}  // namespace oona
