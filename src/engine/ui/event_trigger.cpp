/*
 * Registers the trigger's five events as named fields of its type; the handlers in the class raise
 * them without conditions.
 */
#include "engine/ui/event_trigger.h"

namespace oona {

void EventTrigger::Describe(Type<EventTrigger>& type) {
  type.Field("onPointerDown", &EventTrigger::onPointerDown);
  type.Field("onPointerUp", &EventTrigger::onPointerUp);
  type.Field("onClick", &EventTrigger::onClick);
  type.Field("onBeginDrag", &EventTrigger::onBeginDrag);
  type.Field("onEndDrag", &EventTrigger::onEndDrag);
}

}  // namespace oona
