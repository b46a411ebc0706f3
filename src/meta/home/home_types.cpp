/*
 * Adds the home scene's component types to a registry in a single call. A new home component
 * becomes known there by joining this list, along with the include that defines it.
 */
#include "meta/home/home_types.h"

#include "meta/home/cat_heart_setter.h"
#include "meta/home/home_cat_setter.h"
#include "meta/home/home_scene_manager.h"
#include "meta/home/home_scenery.h"
#include "meta/home/home_zoom.h"
#include "meta/home/pinchable_scroll_rect.h"

namespace oona {

void RegisterHomeTypes(TypeRegistry& types) {
  types.Add<HomeSceneManager, HomeCatSetter, CatHeartSetter, CatHeartTrigger, HomeBgSpriteSetter, HomeFrameCloser,
            GrandMotherSetter, PinchableScrollRect, PinchableScrollRectSurport, HomeZoomLimitSetter, HomeZoomAction>();
}

}  // namespace oona
