/*
 * Turns scene objects into items of the inventory bar and answers what they combine into. Collect
 * hands a single item to the stage, and InventorySetter hands over a whole list after a delay. The
 * current id is the object's name until SetNewObjID replaces it.
 */
#include "blocks/inventory/inventory_action.h"

#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "stage/game_scene_manager.h"

namespace oona {

void InventoryAction::Describe(Type<InventoryAction>& type) {
  type.Field("inventoringStyle", &InventoryAction::inventoringStyle);
  type.Field("invenColor", &InventoryAction::invenColor);
  type.Field("invenThumb", &InventoryAction::invenThumb);
  type.Field("combineTarget", &InventoryAction::combineTarget);
  type.Field("combinedID", &InventoryAction::combinedID);
  type.Field("isUnlimitCombine", &InventoryAction::isUnlimitCombine);
  type.Field("isMultiCombine", &InventoryAction::isMultiCombine);
  type.Field("multiCombineTargets", &InventoryAction::multiCombineTargets);
  type.Field("multiCombineIDs", &InventoryAction::multiCombineIDs);
}

void InventoryAction::Validate(const Validator& check) const {
  // GetMultiCombinedID reads both lists by one index, so a shorter list of ids would make its
  // lookup throw.
  check.That(multiCombineTargets.size() == multiCombineIDs.size(), "each of multiCombineTargets needs an id");
}

bool InventoryAction::Collect() {
  auto* image = Object().Get<Image>();
  if (!image) return false;
  image->raycastTarget = false;
  // Only the picture is switched off. The object itself stays as it was, since the bar is given
  // this component.
  image->SetEnabled(false);
  Stage().AddIventory(*this);
  return true;
}

void InventoryAction::SetNewObjID(std::string id) {
  // An empty id would bring the object's name back as the id.
  objID = std::move(id);
  invenThumb = {};
}

std::string InventoryAction::GetMultiCombinedID(std::string_view id) const {
  const auto found = std::ranges::find(multiCombineTargets, id);
  // With targets cup, tea and ids mug, pot, the id tea is found at index 1 and gives pot. If a
  // target is listed twice, the first one counts.
  return found == multiCombineTargets.end() ? "" : multiCombineIDs.at(found - multiCombineTargets.begin());
}

void InventorySetter::Describe(Type<InventorySetter>& type) {
  type.Field("setterItems", &InventorySetter::setterItems);
  type.Field("delay", &InventorySetter::delay);
}

Routine InventorySetter::Stock() {
  co_await Seconds(delay);
  // Goes straight to the stage without Collect, so the items' pictures are not hidden here.
  for (const auto& item : setterItems) Stage().AddIventory(*item);
}

}  // namespace oona
