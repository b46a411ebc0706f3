#pragma once

#include "engine/scene/component.h"

namespace oona {

/// Switches the touch areas of a refrigerator with two doors: each open door has an outer area, and
/// the two inner ones are there only while both doors are open.
class RefrigeratorBodyEventSetter final : public Component {
 public:
  static void Describe(Type<RefrigeratorBodyEventSetter>& type);

 private:
  void OpenUpDoor();
  void CloseUpDoor();
  void OpenDownDoor();
  void CloseDownDoor();
  void SetInnerAreas(bool active) const;

  Ref<SceneObject> upDoorOpen;
  Ref<SceneObject> upDoorUpArea;
  Ref<SceneObject> upDoorDownArea;
  Ref<SceneObject> downDoorOpen;
  Ref<SceneObject> downDoorUpArea;
  Ref<SceneObject> downDoorDownArea;
};

}  // namespace oona
