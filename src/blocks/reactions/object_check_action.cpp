/*
 * Gathers the names of the active objects on request, fires a key if none is missing, and can
 * report the names to the stage.
 */
#include "blocks/reactions/object_check_action.h"

#include "stage/game_scene_manager.h"

namespace oona {

void ObjectCheckAction::Describe(Type<ObjectCheckAction>& type) {
  type.Field("targetKey", &ObjectCheckAction::targetKey);
  type.Field("checkStyle", &ObjectCheckAction::checkStyle);
  type.Field("checkObjects", &ObjectCheckAction::checkObjects);
  type.Field("isResult", &ObjectCheckAction::isResult);
  type.Method("Checking", &ObjectCheckAction::Checking);
}

void ObjectCheckAction::Checking() {
  // An empty list neither fires the key nor reports a result.
  if (checkObjects.empty() || checkStyle != CheckStyle::Active) return;
  Names active;
  for (const SceneObject* object : checkObjects) {
    if (object && object->IsActive()) active.insert(object->Name());
  }
  // The names are gathered before this, so a reaction that switches the objects does not alter the
  // report.
  if (AreAll(checkObjects, true)) FireKeyIfSet(Object(), targetKey);
  if (isResult) Stage().ObjectCheckResult(active);
}

}  // namespace oona
