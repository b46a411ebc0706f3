/*
 * Registers the map scene's component types in one call: the scene manager, the stage nodes and
 * their marks, the backdrop, Oona and the popups. The template arguments are the whole list, so a
 * new component type has to be added there.
 */
#include "meta/map/map_types.h"

#include "meta/map/gift_event_pop_setter.h"
#include "meta/map/gift_pop_setters.h"
#include "meta/map/main_scene_manager.h"
#include "meta/map/map_backdrop.h"
#include "meta/map/map_stage_mark_obj_item.h"
#include "meta/map/map_stage_setter.h"
#include "meta/map/oona_setter.h"
#include "meta/map/review_pop_setter.h"
#include "meta/map/stage_pop_setters.h"

namespace oona {

void RegisterMapTypes(TypeRegistry& types) {
  types.Add<MainSceneManager, MapStageSetter, MapStageMarkObjItem, MapBgSpriteSetter, FlowCloudsSetter, OonaSetter,
            BlockedStagePopSetter, ComingSoonPopSetter, ReviewPopSetter, GiftEventPopSetter, GiftPopSetter,
            GiftLosePopSetter>();
}

}  // namespace oona
