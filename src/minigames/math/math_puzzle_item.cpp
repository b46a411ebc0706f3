/*
 * Moves number tiles between the supply and the slots. A press takes the tile out of its slot
 * through LeaveSlot, dragging moves it, and LetGo either enters the slot under the pointer or
 * sends the tile back. Slot and tile each hold a link to the other, and both ends must be kept in
 * step. One kind of tile leaves a disabled copy in the old slot during the drag, while the other
 * empties the slot at once.
 */
#include "minigames/math/math_puzzle_item.h"

#include "engine/core/text_util.h"
#include "engine/ui/text.h"
#include "minigames/math/math_puzzle_body.h"
#include "minigames/placing.h"
#include "stage/game_scene_manager.h"
#include "stage/input/obj_pick_controller.h"

namespace oona {
namespace {

NumberSlot* SlotAt(Vec2 point) {
  // The dragged tile lies under the pointer too, so all hits are searched and not just the
  // topmost.
  for (const SceneObject* hit : ObjPickController::ShotRaycast_All(point)) {
    if (auto* slot = hit->Get<NumberSlot>()) return slot;
  }
  return nullptr;
}

}  // namespace

void NumberSlot::Describe(Type<NumberSlot>& type) { type.Field("body", &NumberSlot::body).Required(); }

NumberTile* NumberSlot::GetLinkedItem() const { return linkedItem; }

void NumberSlot::SetLinkedItem(NumberTile& item) {
  DebugLog("----SetSlot g n = {}", item.Object().Name());
  linkedItem = item;
  item.Object().SetPosition(Object().Position());
  // Comes last because the judging counts this slot through its new link, and may end the stage.
  body->CheckClear();
}

void NumberSlot::ClearLink() {
  DebugLog("----ClearLink");
  linkedItem = nullptr;
}

int NumberSlot::GetNumber() const { return linkedItem ? linkedItem->GetNumber() : 0; }

void NumberTile::Describe(Type<NumberTile>& type) {
  type.Field("body", &NumberTile::body).Required();
  type.Field("numberTxt", &NumberTile::numberTxt);
}

// Missing or unreadable text gives 0, which the puzzle takes for an empty slot.
int NumberTile::GetNumber() const { return numberTxt ? ParseInt(numberTxt->text).value_or(0) : 0; }

void NumberTile::OnPointerDown(const PointerEvent& event) {
  DebugLog("----OnPointerDown");
  grip.Take(event);
  if (Stage().IsScreenBlocked()) return;
  if (linkedSlot) LeaveSlot(*linkedSlot);
  isDragged = false;
  offsetPos = PickUp(Object(), event.position);
}

// A mere tap has no end of drag, yet its press has taken the tile out of its slot.
void NumberTile::OnPointerUp(const PointerEvent& event) {
  DebugLog("----OnPointerUp");
  // After a real drag OnEndDrag lets go, so isDragged keeps the tile from being dropped twice.
  if (grip.Has(event) && !isDragged && !Stage().IsScreenBlocked()) LetGo(event);
}

void NumberTile::OnDrag(const PointerEvent& event) {
  if (!grip.Has(event) || Stage().IsScreenBlocked()) return;
  isDragged = true;
  Object().SetPosition(event.position + offsetPos);
}

void NumberTile::OnEndDrag(const PointerEvent& event) {
  DebugLog("----OnEndDrag g n = {}", Object().Name());
  if (!grip.Has(event) || Stage().IsScreenBlocked()) return;
  LetGo(event);
  PlayTouchSound();
}

void NumberTile::LetGo(const PointerEvent& event) {
  // A cancelled pointer sends the tile back even when it is above a slot.
  if (NumberSlot* slot = SlotAt(event.position); slot && !event.isCancelled) {
    EnterSlot(*slot);
  } else {
    GoBack();
  }
  body->RestoreFieldSoon();
}

void NumberTile::EnterSlot(NumberSlot& slot) {
  DebugLog("----run gn = {}", slot.Object().Name());
  // The old slot still links to this tile, so it is handed to the copy first. If the tile is
  // dropped on that same slot, the copy becomes the held tile below and is destroyed, and this
  // tile takes its place again.
  if (NumberTile* copy = std::exchange(copyObj, nullptr); copy && copy->linkedSlot) {
    DebugLog("----copy close!! = {}", copy->Object().Name());
    copy->SetEnabled(true);
    copy->linkedSlot->SetLinkedItem(*copy);
  }
  if (NumberTile* held = slot.GetLinkedItem(); held && held != this) {
    DebugLog("----run slot_item n = {}", held->Object().Name());
    // Another finger may be carrying it.
    held->DropCopy();
    held->Object().Destroy();
  }
  linkedSlot = slot;
  slot.SetLinkedItem(*this);
}

void NumberTile::GoBack() {
  // A tile that left a copy kept its slot link and returns there without a new judging; one that
  // emptied its slot goes to its starting place.
  if (linkedSlot) {
    Object().SetPosition(linkedSlot->Object().Position());
  } else {
    Object().SetAnchoredPosition(startPos);
  }
  DropCopy();
}

void NumberTile::DropCopy() {
  if (const NumberTile* copy = std::exchange(copyObj, nullptr)) {
    DebugLog("----del copy gn = {}", copy->Object().Name());
    copy->Object().Destroy();
  }
}

void MathPuzzleItem::LeaveSlot(NumberSlot& slot) {
  // A copy from an unfinished drag already marks the slot; a second would be left without an
  // owner.
  if (copyObj) return;
  copyObj = Object().Instantiate(Stage().GetGameContent()).Require<NumberTile>();
  // Until it is left behind for good, a second finger must not carry it off.
  copyObj->SetEnabled(false);
  copyObj->SetLinkedSlot(&slot);
  copyObj->Object().SetPosition(slot.Object().Position());
}

void MathPuzzleItem2::LeaveSlot(NumberSlot& slot) {
  // Both ends are cut: the slot must stop counting the tile, and GoBack must not return it there.
  slot.ClearLink();
  SetLinkedSlot(nullptr);
}

}  // namespace oona
