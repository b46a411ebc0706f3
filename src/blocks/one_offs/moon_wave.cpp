/*
 * Holds two parts that act when called by name: one casts at each item's position and fails the
 * stage if all of them hit a fail area, the other moves a wave to a marker and starts its
 * MoveHelper.
 */
#include "blocks/one_offs/moon_wave.h"

#include "blocks/movers/move_helper.h"
#include "stage/game_scene_manager.h"
#include "stage/input/obj_pick_controller.h"

namespace oona {

void MoonWaveFailChecker::Describe(Type<MoonWaveFailChecker>& type) {
  type.Field("failAreas", &MoonWaveFailChecker::failAreas);
  type.Field("checkItems", &MoonWaveFailChecker::checkItems);
  type.Method("CheckFail", &MoonWaveFailChecker::CheckFail);
}

void MoonWaveFailChecker::CheckFail() {
  DebugLog("---CheckFail");
  const auto count = std::ranges::count_if(checkItems, [this](const auto& item) { return IsInFailArea(*item); });
  DebugLog("---r c = {}, i c = {}", count, checkItems.size());
  // One item outside is enough to avoid the failure. An empty list gives 0 of 0 and so fails the
  // stage.
  if (count == std::ssize(checkItems)) Stage().CustomResult(false);
}

bool MoonWaveFailChecker::IsInFailArea(const SceneObject& item) const {
  return std::ranges::any_of(ObjPickController::ShotRaycast_All(item.Position()), [this](const SceneObject* hit) {
    // Compares names rather than objects, so anything hit that shares an area's name counts as
    // that area.
    return std::ranges::any_of(failAreas, [hit](const auto& area) { return area->Name() == hit->Name(); });
  });
}

void MoonWaveSetter::Describe(Type<MoonWaveSetter>& type) {
  type.Field("copyPos", &MoonWaveSetter::copyPos).Required();
  type.Method("StartWaveMove", &MoonWaveSetter::StartWaveMove);
}

void MoonWaveSetter::StartWaveMove() {
  // The position is set before the move starts, so that the wave sets off from the marker.
  Object().SetPosition(copyPos->Position());
  Object().Require<MoveHelper>().Move();
}

}  // namespace oona
