/*
 * Keeps six areas and door pictures in step through four handlers, one for opening and one for
 * closing each door. Each handler switches its own door's outer area, then settles the two inner
 * areas through SetInnerAreas. The state of the doors is read from the door objects, which are not
 * switched here.
 */
#include "blocks/one_offs/refrigerator_body_event_setter.h"

#include "data/global.h"

namespace oona {

void RefrigeratorBodyEventSetter::Describe(Type<RefrigeratorBodyEventSetter>& type) {
  using Self = RefrigeratorBodyEventSetter;
  type.Field("upDoorOpen", &Self::upDoorOpen).Required();
  type.Field("upDoorUpArea", &Self::upDoorUpArea).Required();
  type.Field("upDoorDownArea", &Self::upDoorDownArea).Required();
  type.Field("downDoorOpen", &Self::downDoorOpen).Required();
  type.Field("downDoorUpArea", &Self::downDoorUpArea).Required();
  type.Field("downDoorDownArea", &Self::downDoorDownArea).Required();
  type.Method("OpenUpDoor", &Self::OpenUpDoor);
  type.Method("CloseUpDoor", &Self::CloseUpDoor);
  type.Method("OpenDownDoor", &Self::OpenDownDoor);
  type.Method("CloseDownDoor", &Self::CloseDownDoor);
}

void RefrigeratorBodyEventSetter::OpenUpDoor() {
  DebugLog("------OpenUpDoor");
  upDoorUpArea->SetActive(true);
  // Only the other door needs a look, as this one is just opening. If the upper door opens first,
  // the inner areas wait for OpenDownDoor.
  if (downDoorOpen->IsActive()) SetInnerAreas(true);
}

void RefrigeratorBodyEventSetter::CloseUpDoor() {
  DebugLog("------CloseUpDoor");
  upDoorUpArea->SetActive(false);
  // One closed door is enough to remove both inner areas, so the other door's state doesn't
  // matter. Its outer area stays on.
  SetInnerAreas(false);
}

void RefrigeratorBodyEventSetter::OpenDownDoor() {
  DebugLog("------OpenDownDoor");
  downDoorDownArea->SetActive(true);
  if (upDoorOpen->IsActive()) SetInnerAreas(true);
}

void RefrigeratorBodyEventSetter::CloseDownDoor() {
  DebugLog("------CloseDownDoor");
  downDoorDownArea->SetActive(false);
  SetInnerAreas(false);
}

// The inner pair is the lower area of the upper door and the upper area of the lower door; they
// change only together.
void RefrigeratorBodyEventSetter::SetInnerAreas(bool active) const {
  upDoorDownArea->SetActive(active);
  downDoorUpArea->SetActive(active);
}

}  // namespace oona
