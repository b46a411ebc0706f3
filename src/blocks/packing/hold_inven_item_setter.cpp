/*
 * Carries a shaped item between the pointer and the grid. A press frees the cells the item held
 * and lifts it, a drag moves it, and the end of the drag looks under the base core for a cell to
 * pack it on. The list of linked cells is what tells the steps apart: the press empties it, a
 * successful drop fills it, and the settling after the release reads it to choose where the item
 * comes to rest.
 */
#include "blocks/packing/hold_inven_item_setter.h"

#include "blocks/drag/drop_targets.h"
#include "blocks/packing/hold_inven_setter.h"
#include "stage/game_scene_manager.h"
#include "stage/input/obj_pick_controller.h"

namespace oona {

void HoldInvenCoreSetter::Describe(Type<HoldInvenCoreSetter>& type) {
  type.Field("offsetX", &HoldInvenCoreSetter::offsetX);
  type.Field("offsetY", &HoldInvenCoreSetter::offsetY);
}

void HoldInvenItemSetter::Describe(Type<HoldInvenItemSetter>& type) {
  type.Field("body", &HoldInvenItemSetter::body).Required();
  type.Field("coreBox", &HoldInvenItemSetter::coreBox).Required();
  type.Field("baseCore", &HoldInvenItemSetter::baseCore).Required();
  type.Field("isPickCenter", &HoldInvenItemSetter::isPickCenter);
  type.Field("isReturnPosition", &HoldInvenItemSetter::isReturnPosition);
}

void HoldInvenItemSetter::OnStart() {
  startPos = Object().AnchoredPosition();
  // Added to a cell's position, this puts the base core over that cell, provided the core box sits
  // at the item's own position.
  gapPos = coreBox->Position() - baseCore->Position();
  coreBox->SetActive(false);
}

void HoldInvenItemSetter::OnPointerDown(const PointerEvent& event) {
  grip.Take(event);
  body->SetActiveRoot(true);
  isClicked = !Stage().IsScreenBlocked();
  if (!isClicked) return;
  // Taken before the item moves, so that it does not jump to the pointer: an item at x 300 pressed
  // at 320 gets -20, and a pointer at 400 then puts it at 380.
  if (!isPickCenter) offsetPos = Object().Position() - event.position;
  Follow(event.position);
  Object().SetAsLastSibling();
  coreBox->SetActive(true);
  // The list is emptied first, so from here on the item counts as unpacked until a new drop
  // succeeds.
  for (const glm::ivec2 cell : std::exchange(linkedInvens, {})) body->TryReleaseInven(cell.x, cell.y);
  PlayTouchSound();
}

void HoldInvenItemSetter::OnDrag(const PointerEvent& event) {
  if (grip.Has(event) && !Stage().IsScreenBlocked()) Follow(event.position);
}

void HoldInvenItemSetter::OnPointerUp(const PointerEvent& event) {
  if (!grip.Has(event)) return;
  isClicked = false;
  coreBox->SetActive(false);
  if (!Stage().IsScreenBlocked()) {
    if (isReturnPosition) {
      // Returns with the grid still shown; Settle hides it after the end of the drag has looked
      // for a cell.
      StartRoutine(Settle());
      return;
    }
    Follow(event.position);
  }
  body->SetActiveRoot(false);
}

void HoldInvenItemSetter::OnEndDrag(const PointerEvent& event) {
  if (!grip.IsReleasedBy(event) || Stage().IsScreenBlocked()) return;
  const auto hits = ObjPickController::ShotRaycast_All(baseCore->Position());
  for (const SceneObject* hit : hits) {
    if (const auto* cell = hit->Get<HoldInvenCellSetter>(); cell && hit->Name() != Object().Name()) {
      // The first cell hit decides the drop. If the shape does not fit there, the item is not
      // offered to a match either.
      cell->Hit(Object());
      return;
    }
  }
  if (const auto* match = Object().Get<MatchAction>()) match->DropOn(hits);
}

Routine HoldInvenItemSetter::Settle() {
  // The end of the drag, which may pack the item, comes after the release.
  co_await EndOfFrame();
  if (IsLinked()) {
    Object().SetPosition(invenPos);
  } else {
    Object().SetAnchoredPosition(startPos);
  }
  coreBox->SetActive(IsLinked());
  body->SetActiveRoot(false);
}

}  // namespace oona
