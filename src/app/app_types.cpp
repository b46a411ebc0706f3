/*
 * Adds the components of the title, loading, prologue and notice screens to the registry in one
 * call. ProloguePager is listed beside the popup to which it forwards the page-turn events.
 */
#include "app/app_types.h"

#include "app/load_manager.h"
#include "app/load_scene_manager.h"
#include "app/loading_fade_out_pop_setter.h"
#include "app/prologue_pop_setter.h"
#include "app/services/ads_notice_pop_setter.h"
#include "app/services/ios_nochy_setter.h"
#include "app/services/permission_notice_pop_setter.h"
#include "app/services/push_msg_pop_setter.h"
#include "app/title_scene_manager.h"

namespace oona {

void RegisterAppTypes(TypeRegistry& types) {
  types.Add<TitleSceneManager, LoadSceneManager, LoadingFadeOutPopSetter, LoadManager>();
  types.Add<ProloguePopSetter, ProloguePager>();
  types.Add<AdsNoticePopSetter, PermissionNoticePopSetter, PushMsgPopSetter, iOSNochySetter>();
}

}  // namespace oona
