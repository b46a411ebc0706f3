/*
 * Handles a click on one link of a chain. The conditions are tested first, then other links are
 * switched on and off, the finished ones are reported, and last the link updates its own flags and
 * hides itself unless isAlwaysActive is set.
 */
#include "blocks/drag/linked_obj.h"

#include "stage/game_scene_manager.h"

namespace oona {

void LinkedObj::Describe(Type<LinkedObj>& type) {
  type.Field("isAlwaysActive", &LinkedObj::isAlwaysActive);
  type.Field("isClickedEnd", &LinkedObj::isClickedEnd);
  type.Field("isClickedDone", &LinkedObj::isClickedDone);
  type.Field("onObjects", &LinkedObj::onObjects);
  type.Field("offObjects", &LinkedObj::offObjects);
  type.Field("needObjects", &LinkedObj::needObjects);
  type.Field("isNeedActive", &LinkedObj::isNeedActive);
  type.Field("needZoomMin", &LinkedObj::needZoomMin);
  type.Field("needZoomMax", &LinkedObj::needZoomMax);
  type.Field("checkObjects", &LinkedObj::checkObjects);
  type.Method("ClickedSelf", &LinkedObj::ClickedSelf);
}

bool LinkedObj::IsClickAllowed() const {
  const float zoom = Stage().GetZoomRate();
  // Both bounds are exclusive, and 0 turns a bound off. With needZoomMin at 2, a zoom of 1.9
  // passes and 2 is refused.
  if ((needZoomMin > 0 && zoom >= needZoomMin) || (needZoomMax > 0 && zoom <= needZoomMax)) return false;
  // All needed links must be in the state that isNeedActive names; an empty list passes.
  return std::ranges::all_of(needObjects,
                             [this](const auto& need) { return need->Object().IsActive() == isNeedActive; });
}

void LinkedObj::Switch(const Links& links, bool active) {
  for (const auto& link : links) {
    if (!link->isBlocked) link->Object().SetActive(active);
  }
}

void LinkedObj::ClickedSelf() {
  if (!IsClickAllowed()) return;
  Switch(onObjects, true);
  // Comes second, so a link in both lists ends up off.
  Switch(offObjects, false);
  if (!checkObjects.empty()) {
    // Collected before isDone is set below, so a link that lists itself is missing from the report
    // of its first finishing click.
    Names done;
    for (const auto& link : checkObjects) {
      if (link->isDone) done.insert(link->Object().Name());
    }
    GameSceneManager::LinkedObjResult(done);
  }
  // Both flags only ever turn on; a later click can't clear them.
  isBlocked |= isClickedEnd;
  isDone |= isClickedDone;
  if (!isAlwaysActive) Object().SetActive(false);
}

}  // namespace oona
