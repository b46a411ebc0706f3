/*
 * Adds the widgets and the layout components to the registry, so that they are known to it by
 * type.
 */
#include "engine/ui/widget_types.h"

#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace oona {

void RegisterWidgetTypes(TypeRegistry& types) {
  types.Add<Button, Toggle, Slider, InputField, EventTrigger, ScrollView>();
  types.Add<RowLayout, ColumnLayout, GridLayout, FitContent>();
}

}  // namespace oona
