/*
 * Turns pointer events on an object into picking up, clicking, dragging and dropping.
 * OnPointerDown decides whether the press counts and notes where the object stood, OnDrag moves
 * it, OnPointerUp settles the click through Release, and OnEndDrag fires the drag key and offers
 * the drop to the combine, match and relay parts. `grip` ties these calls to one pointer, and
 * isBlocked carries a refused press over to the later events. Companion components are looked up
 * on the same object at each use, so each is optional.
 */
#include "blocks/drag/action_obj.h"

#include "blocks/drag/action_ui.h"
#include "blocks/drag/drag_direction_checker.h"
#include "blocks/drag/drop_targets.h"
#include "blocks/gestures/knock_action.h"
#include "blocks/gestures/long_press_action.h"
#include "blocks/gestures/slide_obj.h"
#include "blocks/inventory/inventory_action.h"
#include "blocks/inventory/inventory_item_target.h"
#include "blocks/reactions/event_target_action.h"
#include "blocks/reactions/object_check_action.h"
#include "engine/ui/image.h"
#include "stage/game_scene_manager.h"
#include "stage/helpers/end_collect_setter.h"
#include "stage/input/obj_pick_controller.h"

namespace oona {

void ActionObj::Describe(Type<ActionObj>& type) {
  type.Field("isStaticLayer", &ActionObj::isStaticLayer);
  type.Field("isFixedObj", &ActionObj::isFixedObj);
  type.Field("isPickCenter", &ActionObj::isPickCenter);
  type.Field("isMemoPos", &ActionObj::isMemoPos);
  type.Field("isReturnPosition", &ActionObj::isReturnPosition);
  type.Field("isEndedSleep", &ActionObj::isEndedSleep);
  type.Field("isOnReturnPosition", &ActionObj::isOnReturnPosition);
  type.Field("isKeyDragedReturnPosition", &ActionObj::isKeyDragedReturnPosition);
  type.Field("siblingTargetObj", &ActionObj::siblingTargetObj);
  type.Field("needObjects", &ActionObj::needObjects);
  type.Field("isGameObjActiveTarget", &ActionObj::isGameObjActiveTarget);
  type.Field("isNeedActionObj", &ActionObj::isNeedActionObj);
  type.Field("isActionObjUsableTarget", &ActionObj::isActionObjUsableTarget);
  type.Field("clickKey", &ActionObj::clickKey);
  type.Field("dragKey", &ActionObj::dragKey);
  type.Field("isNotSelectable", &ActionObj::isNotSelectable);
  type.Field("isCompactClickAction", &ActionObj::isCompactClickAction);
  type.Field("clickDistance", &ActionObj::clickDistance);
}

// An object without an Image counts as unusable, as does one whose image is off or takes no
// raycasts.
bool ActionObj::IsUsable() const {
  const auto* image = Object().Get<Image>();
  return image && image->IsEnabled() && image->raycastTarget;
}

void ActionObj::OnEnable() {
  // The flag skips this until OnStart has recorded startPos; without it, an object enabled before
  // its start would jump to an unset position.
  if (isOnReturnInit && isOnReturnPosition) Object().SetAnchoredPosition(startPos);
}

void ActionObj::OnStart() {
  // This is an anchored position, unlike clickedPos and memoPos, which come from Position(); the
  // two kinds must not be mixed.
  startPos = Object().AnchoredPosition();
  isOnReturnInit = true;
}

void ActionObj::OnUpdate() {
  // Goes on closing half the remaining gap while the pointer rests and sends no drag events.
  if (isMemoPos && isClicked && !isFixedObj) Object().SetPosition(Lerp(Object().Position(), memoPos, 0.5F));
}

bool ActionObj::IsIgnoringInput() const { return isBlocked || Stage().IsScreenBlocked(); }

bool ActionObj::IsPressAllowed() const {
  // Only needs that have an ActionObj can fail here; null entries and plain objects pass this test
  // and are left to AreAll.
  const auto isInWrongUse = [this](const SceneObject* need) {
    const auto* other = need ? need->Get<ActionObj>() : nullptr;
    return other && other->IsUsable() != isActionObjUsableTarget;
  };
  return AreAll(needObjects, isGameObjActiveTarget) &&
         !(isNeedActionObj && std::ranges::any_of(needObjects, isInWrongUse));
}

void ActionObj::OnPointerDown(const PointerEvent& event) {
  DebugLog("----OnPointerDown");
  grip.Take(event);
  isClicked = false;
  // Taken before the object is moved to the pointer, since Release measures the distance from here
  // and a cancelled press returns here.
  clickedPos = Object().Position();
  const auto* slide = Object().Get<SlideObj>();
  if (Stage().IsScreenBlocked() || (slide && slide->IsSlide())) return;
  isBlocked = !IsPressAllowed();
  if (isBlocked) return;

  if (!isFixedObj) {
    // The vector from pointer to object: an object at (300, 200) pressed at (310, 190) gives (-10,
    // 10).
    offsetPos = clickedPos - event.position;
    memoPos = HeldPosition(event.position);
    Object().SetPosition(memoPos);
    if (!isStaticLayer) Object().SetAsLastSibling();
  }
  // Set only once the press is accepted, so a refused one neither glides in OnUpdate nor is put
  // back on a cancel.
  isClicked = true;
  if (auto* hold = Object().Get<LongPressAction>()) hold->Press(event.position);
  if (auto* gate = Object().Get<DragDirectionChecker>()) gate->SetStartPos(event.position);
  if (!isFixedObj && Object().Get<EventTargetAction>()) PlayTouchSound();
}

void ActionObj::OnDrag(const PointerEvent& event) {
  if (!grip.Has(event) || IsIgnoringInput()) return;
  if (!isFixedObj) {
    memoPos = HeldPosition(event.position);
    Object().SetPosition(isMemoPos ? Lerp(Object().Position(), memoPos, 0.5F) : memoPos);
  }
  if (auto* hold = Object().Get<LongPressAction>()) hold->Drag(event.position);
}

void ActionObj::OnPointerUp(const PointerEvent& event) {
  DebugLog("----OnPointerUp");
  if (!grip.Has(event)) return;
  // Reads and clears the hold in one step, which stops the glide in OnUpdate before the object is
  // placed.
  const bool wasHeld = std::exchange(isClicked, false);
  if (!event.isCancelled) {
    Release(event.position);
  } else if (wasHeld && !isFixedObj) {
    Object().SetPosition(clickedPos);
  }
  // Even a release that counts for nothing ends the hold.
  if (auto* hold = Object().Get<LongPressAction>()) hold->Cancel();
}

void ActionObj::Release(Vec2 pointer) {
  if (IsIgnoringInput()) return;
  // With this option the pointer must still be over the object when it is let go.
  if (isCompactClickAction && !ObjPickController::ShotRaycast_Find(pointer, Object())) return DebugLog("----block");
  // An item collected at the end of a drag skips the click, the settling and the selection.
  if (clickKey.empty() && TryCollect()) return;

  // Measured on the object, not the pointer, and before Settle moves it. A fixed object that
  // nothing else moves therefore stays at 0.
  const float moved = glm::distance(clickedPos, Object().Position());
  bool isAnswered = false;
  // The limit matters only with a click key: at a clickDistance of 20, a move of 20 or more is no
  // click. A limit of 0 accepts any distance.
  if (clickKey.empty() || clickDistance == 0 || moved < clickDistance) {
    isAnswered = Click();
    Settle(pointer);
    if (auto* knock = Object().Get<KnockAction>(); knock && knock->IsKnockable()) knock->Knocking();
    if (auto* hold = Object().Get<LongPressAction>()) hold->Release(pointer);
    if (!isNotSelectable) Stage().SelectObjectResult(&Object());
    if (isEndedSleep) TouchSleep(Object());
  }
  // A fixed object that waits for items stays silent when the touch got no answer.
  const bool isOnlyForItems = isFixedObj && !isAnswered && Object().Get<InventoryItemTarget>();
  if (!isNotSelectable && !isOnlyForItems) PlayTouchSound();
}

// True means that the release has been dealt with, even when Collect refuses the item; sound and
// reaction follow only a success.
bool ActionObj::TryCollect() {
  auto* item = Object().Get<InventoryAction>();
  if (!item || item->GetInventoring() != Inventoring::DragEnd) return false;
  if (item->Collect()) {
    PlayTouchSound();
    if (auto* reaction = Object().Get<EventTargetAction>()) reaction->SetAction();
  }
  return true;
}

bool ActionObj::Click() {
  // A click key replaces the object's own reaction and check, and is passed to an ActionUI as
  // well.
  if (!clickKey.empty()) {
    const bool isAnswered = FireKey(Object(), clickKey);
    if (auto* hudButton = Object().Get<ActionUI>()) hudButton->SetAction(clickKey);
    return isAnswered;
  }
  auto* reaction = Object().Get<EventTargetAction>();
  // Objects that take part in the inventory do not play their reaction on a plain click, so they
  // count as unanswered here.
  const bool isForItems = Object().Get<InventoryAction>() || Object().Get<InventoryItemTarget>();
  const bool isAnswered = reaction && !isForItems && reaction->SetAction();
  if (auto* check = Object().Get<ObjectCheckAction>()) check->Checking();
  return isAnswered;
}

void ActionObj::Settle(Vec2 pointer) {
  // A collector comes first and places even a fixed object.
  if (auto* collector = Object().Get<EndCollectSetter>()) return collector->SetRandomPositionInEndRect(Object());
  if (isFixedObj) return;
  if (isReturnPosition) {
    StartRoutine(ReturnToStart());
  } else {
    Object().SetPosition(HeldPosition(pointer));
  }
}

void ActionObj::OnEndDrag(const PointerEvent& event) {
  DebugLog("----OnEndDrag g n = {}", Object().Name());
  if (!grip.IsReleasedBy(event) || IsIgnoringInput()) return;
  if (!dragKey.empty()) {
    DebugLog("----dragKey = {}", dragKey);
    if (auto* gate = Object().Get<DragDirectionChecker>()) {
      // A drag in the wrong direction ends everything here: no key is fired, nothing returns and
      // no drop is tested.
      if (!gate->DragCheck(event.position)) return;
      Stage().CountTouch(false, event.position);
      PlayTouchSound();
    }
    FireKey(Object(), dragKey);
    if (isKeyDragedReturnPosition) StartRoutine(ReturnToStart());
  }
  if (!isFixedObj && isEndedSleep) TouchSleep(Object());

  // Each scan tests afresh: the one before may have switched objects.
  const auto hits = [&event] { return ObjPickController::ShotRaycast_All(event.position); };
  // CombineAction goes first, so the match and relay scans see what it has changed.
  if (auto* combine = Object().Get<CombineAction>(); combine && combine->IsReportResult()) combine->DropOn(hits());
  if (auto* match = Object().Get<MatchAction>()) match->DropOn(hits());
  if (auto* relay = Object().Get<EventRelayAction>()) relay->DropOn(hits());
}

Routine ActionObj::ReturnToStart() {
  // Until the frame ends the object stays where it was dropped, so the rest of OnEndDrag still
  // finds it there.
  co_await EndOfFrame();
  Object().SetAnchoredPosition(startPos);
  // Takes the place in the order that siblingTargetObj has now, as the press may have moved this
  // object to the top.
  if (siblingTargetObj) Object().SetSiblingIndex(siblingTargetObj->SiblingIndex());
}

}  // namespace oona
