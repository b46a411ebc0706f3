/*
 * Supplies the objects that the stage's rules look up by name, and lets content end a stage with a
 * preset result. The map is built from the objects' current names on each call.
 */
#include "stage/helpers/result_helpers.h"

#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {

void ClearTargetSetter::Describe(Type<ClearTargetSetter>& type) {
  type.Field("checkObjects", &ClearTargetSetter::checkObjects);
}

void ClearTargetSetter::Validate(const Validator& check) const {
  // emplace keeps the first object of a name and drops later ones, so a map smaller than the list
  // reveals a duplicate.
  check.That(GetClearTarget().size() == checkObjects.size(), "check objects need distinct names");
}

ClearTargets ClearTargetSetter::GetClearTarget() const {
  ClearTargets targets;
  for (const auto& object : checkObjects) targets.emplace(object->Name(), object);
  return targets;
}

void CustomResultTrigger::Describe(Type<CustomResultTrigger>& type) {
  type.Field("isSuccess", &CustomResultTrigger::isSuccess);
  type.Method("SetResult", &CustomResultTrigger::SetResult);
}

void CustomResultTrigger::SetResult() { Stage().CustomResult(isSuccess); }

}  // namespace oona
