/*
 * Makes the gameplay blocks known to a TypeRegistry, in groups that roughly follow the folders of
 * their headers. The headers are included here so that the template calls see full class
 * definitions, while users of the function need only its declaration. Several of the types work
 * together on one object, where ActionObj looks its companions up by type and passes its input on
 * to them.
 */
#include "blocks/block_types.h"

#include "blocks/drag/action_obj.h"
#include "blocks/drag/action_ui.h"
#include "blocks/drag/drag_direction_checker.h"
#include "blocks/drag/drop_targets.h"
#include "blocks/drag/level_up_object.h"
#include "blocks/drag/linked_obj.h"
#include "blocks/gestures/checkers.h"
#include "blocks/gestures/contact_checkers.h"
#include "blocks/gestures/cut_line_obj.h"
#include "blocks/gestures/fx_movie_setter.h"
#include "blocks/gestures/knock_action.h"
#include "blocks/gestures/long_press_action.h"
#include "blocks/gestures/pitch_action.h"
#include "blocks/gestures/rub_action.h"
#include "blocks/gestures/slide_obj.h"
#include "blocks/gestures/zoom_action.h"
#include "blocks/inventory/inventory_action.h"
#include "blocks/inventory/inventory_item_target.h"
#include "blocks/movers/cat_pusher.h"
#include "blocks/movers/followers.h"
#include "blocks/movers/move_helper.h"
#include "blocks/movers/object_limit_time_mover.h"
#include "blocks/movers/object_timer.h"
#include "blocks/movers/placement_setters.h"
#include "blocks/movers/spawner.h"
#include "blocks/one_offs/boom_needle_setter.h"
#include "blocks/one_offs/fire_fighting.h"
#include "blocks/one_offs/moon_wave.h"
#include "blocks/one_offs/raiders.h"
#include "blocks/one_offs/refrigerator_body_event_setter.h"
#include "blocks/one_offs/smoke.h"
#include "blocks/one_offs/turtle_mover.h"
#include "blocks/one_offs/vender_snake_setter.h"
#include "blocks/packing/hold_inven_carrier_distance_checker.h"
#include "blocks/packing/hold_inven_item_setter.h"
#include "blocks/packing/hold_inven_setter.h"
#include "blocks/reactions/event_target_action.h"
#include "blocks/reactions/object_action.h"
#include "blocks/reactions/object_check_action.h"
#include "blocks/reactions/play_action.h"
#include "blocks/stones/flow_stone.h"
#include "blocks/stones/flow_stone_jump_cat.h"

namespace oona {

void RegisterBlockTypes(TypeRegistry& types) {
  // ActionObj plays an EventTargetAction on a click without a key, unless the object also has an
  // inventory part, and then runs an ObjectCheckAction if there is one.
  types.Add<EventTargetAction, ObjectAction, OnAction, PlayAction, ObjectCheckAction>();
  // When a drag ends, ActionObj hands what lies under the pointer to CombineAction, MatchAction
  // and EventRelayAction, in that order. With a drag key set, a DragDirectionChecker can refuse
  // the drag before that.
  types.Add<ActionObj, ActionUI, DragDirectionChecker, CombineAction, MatchAction, EventRelayAction>();
  types.Add<LinkedObj, LevelUpObject>();
  // A SlideObj that is sliding makes ActionObj turn a press down. LongPressAction is told of the
  // press, the drag and the release, and KnockAction is asked after a click.
  types.Add<SlideObj, ZoomAction, FXMovieSetter, PitchAction, LongPressAction, KnockAction, RubAction, CutLineObj>();
  types.Add<InputChecker, RaycastChecker, ObjectPicker, ContactChecker, ContactColiderChecker>();
  // An InventoryAction set to DragEnd takes the place of the click when ActionObj has no click
  // key.
  types.Add<InventoryAction, InventorySetter, InventoryItemTarget, InventoryHitTargetAction, InventoryToColorSetter>();
  types.Add<HoldInvenSetter, HoldInvenCellSetter, HoldInvenItemSetter, HoldInvenCoreSetter>();
  types.Add<HoldInvenAniTrigger, HoldInvenCarrierDistanceChecker>();
  types.Add<FlowStone, FlowStone_JumpCat, FlowStonePartnerFish, FlowStoneEndChecker>();
  types.Add<MoonWaveFailChecker, MoonWaveSetter>();
  types.Add<BabyRaiderSetter, CandleCatRaiderSetter, VenderSnakeSetter, RefrigeratorBodyEventSetter>();
  types.Add<MoveHelper, MoveHelperPosSetter, ObjectLimitTimeMover, ObjectTimer, ObjectTimerItem>();
  types.Add<ObjectPositionSyncer, ObjectTracker, ObjWalker, AutoObjCreator, AutoObjMarker>();
  types.Add<RandomPositionSetter, PadLocationSetter, CatPusher, TurtleMover>();
  types.Add<BoomNeedleSetter, FireEngineAction, FireExtChecker, SmokeMaker, MeatSmokeSetter, MeatSmokeItem>();
}

}  // namespace oona
