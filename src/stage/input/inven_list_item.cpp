/*
 * Turns a drag on an inventory entry into either a scroll of the list or a held copy that can be
 * dropped. OnDrag decides which, OnEndDrag drops and destroys the copy, and Drop offers the item
 * to whatever lies under the pointer. The entry is removed when the stage, a target or a
 * combination has used it up.
 */
#include "stage/input/inven_list_item.h"

#include "app/sound/sound_manager.h"
#include "blocks/inventory/inventory_action.h"
#include "blocks/inventory/inventory_item_target.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "stage/game_scene_manager.h"
#include "stage/input/obj_pick_controller.h"

namespace oona {

void InvenListItem::Describe(Type<InvenListItem>& type) {
  type.Field("list", &InvenListItem::list).Required();
  type.Field("globalParent", &InvenListItem::globalParent).Required();
  type.Field("thumb", &InvenListItem::thumb).Required();
  type.Field("useDistance", &InvenListItem::useDistance);
}

void InvenListItem::Init(InventoryAction& entry, int game_id, std::string_view sprite_name) {
  data = entry;
  Object().SetName(fmt::format("Item{}", entry.GetObjID()));
  thumb->sprite = entry.GetThumbSprite();
  // An entry without a thumbnail of its own falls back to the game's sprite of the given name.
  if (!thumb->sprite) thumb->sprite = Sprite::Load(fmt::format("Sprites/Game/{}/{}", game_id, sprite_name));
}

std::string InvenListItem::GetID() const { return data ? data->GetObjID() : ""; }

void InvenListItem::SetCombinedID(const std::string& id) {
  // The new ID has to be stored first, since Init reads it back from the entry to name the object.
  data->SetNewObjID(id);
  Init(*data, Global::currentGameID, id);
}

void InvenListItem::ClearCopy() {
  if (selectCopy) std::exchange(selectCopy, nullptr)->Destroy();
}

void InvenListItem::OnBeginDrag(const PointerEvent& event) {
  if (selectCopy) return;
  PlaySfx(SoundCode::SFX_2);
  list->OnBeginDrag(event);
}

void InvenListItem::OnDrag(const PointerEvent& event) {
  // With the item at y 100 and a useDistance of 80, the copy appears once the pointer is above
  // 180. From then on it follows the pointer, even back down over the bar.
  if (!selectCopy && data && event.position.y - Object().Position().y > useDistance) {
    selectCopy = Object().Instantiate(globalParent);
    selectCopy->SetName("HeldItem");
  }
  if (selectCopy) {
    selectCopy->SetPosition(event.position);
  } else {
    list->OnDrag(event);
  }
}

void InvenListItem::OnEndDrag(const PointerEvent& event) {
  if (selectCopy && data && !event.isCancelled && !Stage().IsScreenBlocked()) Drop(event.position);
  // Comes after Drop, which still reads the copy's position.
  ClearCopy();
  // Sent even when a copy was pulled out, because the list was told of the drag's start.
  list->OnEndDrag(event);
}

void InvenListItem::Drop(Vec2 pointer) {
  Stage().SetLastInvenItemPos(selectCopy->Position());
  Names results;
  bool isUsed = false;
  for (const SceneObject* hit : ObjPickController::ShotRaycast_All(pointer)) {
    const auto* target = hit->Get<InventoryItemTarget>();
    // Targets that share a name count once: the insert fails for the second, and UseOn is not
    // called for it.
    if (target && target->IsNeedTargetDone() && results.insert(hit->Name()).second) isUsed |= UseOn(*hit);
    // The held copy may be hit too, but its empty ID makes CombineWith refuse it.
    if (auto* other = hit->Get<InvenListItem>(); other && other != this) isUsed |= CombineWith(*other);
  }
  // The stage is asked first so that it hears of the contact even when isUsed is already true.
  if (Stage().UseItemContactResult(GetID(), results) || isUsed) {
    Stage().RemoveIventory(*data);
    PlaySfx(SoundCode::SFX_2);
  }
}

bool InvenListItem::UseOn(const SceneObject& hit) const {
  auto& target = hit.Require<InventoryItemTarget>();
  // The order matters: SetEventTargetAction runs for each hit that gets here, even if the target
  // then turns out not to take the item.
  if (!target.SetEventTargetAction(GetID()) || !target.IsUsableInvenItem()) return false;
  target.UsingInvenItem();
  target.TrySetInventoryColor(GetID(), data->GetInvenColor());
  return true;
}

// The other item becomes the result, and this one is used up unless its combining is unlimited. A
// multi-combine item looks the result up by the other's ID; a plain one accepts just its single
// combine target. An empty result changes nothing.
bool InvenListItem::CombineWith(InvenListItem& other) const {
  const std::string id = other.GetID();
  const bool isMulti = data->IsMultiCombine();
  if (id.empty() || (!isMulti && id != data->GetCombineTarget())) return false;
  const std::string combined = isMulti ? data->GetMultiCombinedID(id) : data->GetCombinedID();
  if (combined.empty()) return false;
  other.SetCombinedID(combined);
  return !data->IsUnlimitCombine();
}

}  // namespace oona
