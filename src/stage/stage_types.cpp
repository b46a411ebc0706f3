/*
 * Makes the stage's component types known to a type registry in one call: the controller with its
 * input parts, the helpers, the triggers and the popups.
 */
#include "stage/stage_types.h"

#include "stage/game_scene_manager.h"
#include "stage/helpers/checked_text_collector.h"
#include "stage/helpers/end_collect_setter.h"
#include "stage/helpers/event_blocker.h"
#include "stage/helpers/result_helpers.h"
#include "stage/helpers/sandglass.h"
#include "stage/input/focus_helper.h"
#include "stage/input/inven_list_item.h"
#include "stage/input/joypad_controller.h"
#include "stage/input/zoom_controller.h"
#include "stage/popups/correct_pop_setter.h"
#include "stage/popups/hint_pop_setter.h"
#include "stage/popups/prize_popups.h"
#include "stage/popups/talk_popups.h"
#include "stage/popups/wrong_pop_setter.h"

namespace oona {

// The split into several Add calls is only for reading. A new stage type has to join one of these
// lists, together with the include of its header, before the registry can know it.
void RegisterStageTypes(TypeRegistry& types) {
  types.Add<GameSceneManager, InvenListItem, ZoomController, JoypadController, FocusHelper>();
  types.Add<SandglassTimer, SandglassSetter, CheckedTextCollector, EventBlocker, EndCollectSetter>();
  types.Add<ClearTargetSetter, CustomResultTrigger>();
  types.Add<CorrectPopSetter, WrongPopSetter, GameSkipPopSetter, ChargeRetryPopSetter, HintPopSetter>();
  types.Add<RescuePopSetter, IQBonusPopSetter, OonaBonusPopSetter, RandomBoxPopSetter, RandomBoxPopTrigger>();
  types.Add<QuizPopSetter, ClearTalkPopSetter, ChallengeItem, MissionPopSetter>();
}

}  // namespace oona
