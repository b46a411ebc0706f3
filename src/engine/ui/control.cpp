/*
 * Works out a control's lock by walking from its object up to the root, where one enabled but
 * non-interactable group outweighs the control's own flag.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"

namespace oona {

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable);
  type.Field("lockedTint", &Control::lockedTint);
}

bool Control::IsInteractable() const {
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    const CanvasGroup* group = object->ui.group;
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

}  // namespace oona
