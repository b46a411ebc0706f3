/*
 * Cuts a line when a stroke starts and ends on it and is long enough. The press remembers each
 * line under the pointer, and the release looks for the first of them that is still there. A
 * successful cut shows the decoration, marks the grid and reports the line's name to the stage.
 */
#include "blocks/gestures/cut_line_obj.h"

#include "app/ui/motion_helpers.h"
#include "stage/game_scene_manager.h"
#include "stage/input/obj_pick_controller.h"

namespace oona {

void CutLineObj::Describe(Type<CutLineObj>& type) {
  type.Field("decoObj", &CutLineObj::decoObj);
  type.Field("gridImg", &CutLineObj::gridImg);
  type.Field("gridIdxX", &CutLineObj::gridIdxX);
  type.Field("gridIdxY", &CutLineObj::gridIdxY);
  type.Field("cutDistance", &CutLineObj::cutDistance);
  type.Field("isEndedSleep", &CutLineObj::isEndedSleep);
}

void CutLineObj::OnStart() {
  if (decoObj) decoObj->SetActive(false);
}

void CutLineObj::OnPointerDown(const PointerEvent& event) {
  grip.Take(event);
  // Clears what the last press found, so that old lines can't match this release.
  picks.clear();
  for (const SceneObject* hit : ObjPickController::ShotRaycast_All(event.position)) {
    if (auto* line = hit->Get<CutLineObj>()) picks.emplace_back(line);
  }
}

void CutLineObj::OnPointerUp(const PointerEvent& event) {
  // A release that the grip doesn't accept, or one made while the screen is blocked, cuts nothing.
  if (!grip.IsReleasedBy(event) || Stage().IsScreenBlocked()) return;
  const auto hits = ObjPickController::ShotRaycast_All(event.position);
  for (const auto& pick : picks) {
    // Compared by name, so another object with the same name also matches; it may carry no
    // CutLineObj, hence the null test below.
    const auto hit = std::ranges::find(hits, pick->Object().Name(), &SceneObject::Name);
    if (hit == hits.end()) continue;
    DebugLog("----hit correct name = {}", pick->Object().Name());
    auto* line = (*hit)->Get<CutLineObj>();
    // Measures straight from press to release, so a detour adds nothing.
    if (line && line->IsCutSuccess(glm::distance(event.pressPosition, event.position))) {
      line->SetCutResult();
      PlayTouchSound();
    }
    // The first remembered line found under the release settles the stroke, even when it was too
    // short; the others are not tried.
    return;
  }
}

bool CutLineObj::IsCutSuccess(float distance) const {
  DebugLog("---IsCutSuccess-distance = {}", distance);
  // The length must exceed cutDistance: at 100, a stroke of exactly 100 fails.
  return cutDistance < distance;
}

void CutLineObj::SetCutResult() {
  // The decoration and the grid are both optional; the stage gets its result without them.
  if (decoObj) decoObj->SetActive(true);
  if (gridImg) gridImg->SetCutEffect(gridIdxX, gridIdxY);
  Stage().CutLineResult(Object().Name());
  if (isEndedSleep) TouchSleep(Object());
}

}  // namespace oona
