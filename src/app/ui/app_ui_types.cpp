/*
 * Adds the UI components to a type registry in one call, grouped by the job they do. Within the
 * popup group, bases come ahead of what extends them: `UI_PopupBehaviour`, then `UI_Confirm`, then
 * `NoticePop`. A new component that should be known by its type has to be added to one of these
 * lists.
 */
#include "app/ui/app_ui_types.h"

#include "app/ui/animation_event.h"
#include "app/ui/fade_pop.h"
#include "app/ui/motion_helpers.h"
#include "app/ui/notice_pop.h"
#include "app/ui/page_setter.h"
#include "app/ui/tab_ui.h"
#include "app/ui/toast_pop_setter.h"
#include "app/ui/toggle_setter.h"
#include "app/ui/toggle_slider.h"
#include "app/ui/ui_setters.h"

namespace oona {

void RegisterAppUiTypes(TypeRegistry& types) {
  types.Add<UI_PopupBehaviour, UI_Confirm, NoticePop, FadePop, ToastPopSetter>();
  types.Add<ToggleSetter, ToggleSlider, TabUI>();
  types.Add<PageSetter, PagingAction, TextCountOffseter, ScrollBreaker, GridImage>();
  types.Add<AnimationEvent, AnimationUtil, ScaleSetter>();
  types.Add<AlwaysLastLayerSetter, ImageEnableSyncer, ImageLabelToggle, SpritePaster, TextSetter, UI_ImageSubSetter,
            PerspectiveImage>();
}

}  // namespace oona
