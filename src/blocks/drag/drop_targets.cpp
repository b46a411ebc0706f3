/*
 * Carries out a drop for three kinds of component. The dragged object's component gets the objects
 * under the pointer in DropOn, looks for its own kind on each, and calls SetAction on those it
 * finds. A combine then also runs SetAction on its own side, while a match or a relay acts only on
 * the target. The kinds share an ended flag: it silences a match or a relay, but shields a
 * combine's object from being switched by the lists of others.
 */
#include "blocks/drag/drop_targets.h"

#include "blocks/reactions/object_action.h"
#include "blocks/reactions/object_check_action.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

// Null entries are skipped, and an object whose CombineAction has ended keeps its present state.
void SwitchUnlessEnded(const Objects& objects, bool active) {
  for (SceneObject* object : objects) {
    const auto* combine = object ? object->Get<CombineAction>() : nullptr;
    if (object && !(combine && combine->IsEnded())) object->SetActive(active);
  }
}

}  // namespace

void CombineAction::Describe(Type<CombineAction>& type) {
  type.Extends<DropTarget>();
  type.Field("isCombinedEnd", &CombineAction::isCombinedEnd);
  type.Field("isCombinedResult", &CombineAction::isCombinedResult);
  type.Field("pathKey", &CombineAction::pathKey);
  type.Field("isUseInputPathKey", &CombineAction::isUseInputPathKey);
  type.Field("onObjects", &CombineAction::onObjects);
  type.Field("offObjects", &CombineAction::offObjects);
  type.Field("needObjects", &CombineAction::needObjects);
  type.Field("isNeedActive", &CombineAction::isNeedActive);
  type.Field("combinableKeys", &CombineAction::combinableKeys);
}

void CombineAction::DropOn(const Hits& hits) {
  Names results;
  for (const SceneObject* hit : hits) {
    auto* other = hit->Get<CombineAction>();
    if (!other || !other->IsEnabled()) continue;
    // Null marks the target's side, so nothing is reported from there. The dragged object may be
    // among the hits itself: it then gets this call as well, but no path keys.
    other->SetAction(nullptr);
    if (other != this) {
      other->PathKeyEventAction(pathKey);
      if (other->isUseInputPathKey) other->PathKeyEventAction(Object().Name());
    }
    results.insert(hit->Name());
  }
  // Runs after the targets have reacted, and also when nothing was hit; the names are then an
  // empty set rather than null.
  SetAction(&results);
  for (ObjectAction* action : Object().GetAll<ObjectAction>()) action->SetAction();
}

void CombineAction::SetAction(const Names* results) {
  if (!AreAll(needObjects, isNeedActive)) return;
  const bool isReporting = results && isCombinedResult;
  // Reported before the partners are checked, so the stage hears of a drop on a wrong partner too.
  if (isReporting) GameSceneManager::CombineResult(Object().Name(), *results);
  const auto isHit = [results](const SceneObject* partner) { return partner && results->contains(partner->Name()); };
  // An empty list lets every call through. Otherwise only the dragged side with isCombinedResult
  // set can pass, and one partner among the hits is enough: with keys A and B, a drop on B and C
  // goes on.
  if (!combinableKeys.empty() && !(isReporting && std::ranges::any_of(combinableKeys, isHit))) return;

  SwitchUnlessEnded(onObjects, true);
  SwitchUnlessEnded(offObjects, false);
  if (isCombinedEnd) isEnded = true;
  if (auto* check = Object().Get<ObjectCheckAction>()) check->Checking();
}

void MatchAction::Describe(Type<MatchAction>& type) {
  type.Extends<DropTarget>();
  type.Field("isEventEnd", &MatchAction::isEventEnd);
  type.Field("isMatchBreak", &MatchAction::isMatchBreak);
}

void MatchAction::DropOn(const Hits& hits) const {
  for (const SceneObject* hit : hits) {
    auto* match = hit->Get<MatchAction>();
    // Passing over its own name keeps a dragged object that lies topmost under the pointer from
    // taking the drop itself and ending the loop before the targets below.
    if (!match || !match->IsEnabled() || (match->isMatchBreak && hit->Name() == Object().Name())) continue;
    match->SetAction(&Object());
    if (match->isMatchBreak) return;
  }
}

void MatchAction::SetAction(SceneObject* setter) {
  // Once ended, later drops fire no key and reach no ObjectAction.
  if (isEnded) return;
  if (setter) {
    FireKey(Object(), setter->Name());
    for (ObjectAction* action : Object().GetAll<ObjectAction>()) action->SetAction_Match(*setter);
  }
  if (isEventEnd) isEnded = true;
}

void EventRelayAction::Describe(Type<EventRelayAction>& type) {
  type.Extends<DropTarget>();
  type.Field("target", &EventRelayAction::target);
  type.Field("targetMethod", &EventRelayAction::targetMethod);
  type.Field("isEventEnd", &EventRelayAction::isEventEnd);
  type.Field("isNeedOnlySelf", &EventRelayAction::isNeedOnlySelf);
}

void EventRelayAction::Validate(const Validator& check) const { check.Method(target, targetMethod); }

void EventRelayAction::DropOn(const Hits& hits) const {
  // Gathered before any is called, because isNeedOnlySelf depends on the full count. With two
  // relays under the drop, one of them with that flag, only the other acts.
  std::vector<EventRelayAction*> relays;
  for (const SceneObject* hit : hits) {
    if (auto* relay = hit->Get<EventRelayAction>(); relay && relay != this) relays.push_back(relay);
  }
  for (EventRelayAction* relay : relays) {
    if (relays.size() == 1 || !relay->isNeedOnlySelf) relay->SetAction(Object());
  }
}

void EventRelayAction::SetAction(SceneObject& setter) {
  if (isEnded) return;
  DebugLog("--RelayAction g n = {}, {}", Object().Name(), setter.Name());
  SendIfSet(target, targetMethod, &setter);
  if (isEventEnd) isEnded = true;
}

}  // namespace oona
