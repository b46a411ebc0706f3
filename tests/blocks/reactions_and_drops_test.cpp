/*
 * Plays small scenes in which taps and drops fire keys, merge objects, use inventory items or
 * start movers and spawners. Reactions that send a message leave a note in the trace, and Take()
 * returns the notes in order and clears them; other results are read from activity, position or
 * object counts. Many scenes contain an object that must not react, so an empty trace or a missing
 * note matters as much as a present one. Prefabs are written before Build, which loads the objects
 * that use them.
 */
#include "blocks/blocks_test.h"
#include "blocks/drag/level_up_object.h"

namespace oona {
namespace {

// The lamp stays on after the taps because its entry listens to another key. Clear then names both
// Once and Lamp, and the lamp going off shows that the list was carried out, while the finished
// one-shot stays on.
TEST_F(Blocks, AOneShotReactionFiresOnceAndKeepsItsObjectAsItIs) {
  Build(R"({name: Once, at: [-300, 0], size: 200, Image: {}, ActionObj: {isFixedObj: true, clickKey: K},
            EventTargetAction: [{keyID: K, isActionEnd: true}, {keyID: Other, offObjects: Lamp}],
            ObjectAction: {keyID: K, target: Log, targetMethod: Note, methodValue: fired}},
           {name: Clear, at: [300, 0], size: 200, Image: {}, ActionObj: {isFixedObj: true},
            EventTargetAction: {offObjects: [Once, Lamp]}},
           {name: Lamp})");
  Tap("Once");
  Tap("Once");
  EXPECT_EQ(Take(), Trace{"Log.fired"});
  EXPECT_TRUE(IsOn("Lamp"));
  Tap("Clear");
  EXPECT_TRUE(IsOn("Once"));
  EXPECT_FALSE(IsOn("Lamp"));
}

TEST_F(Blocks, ADropStopsAtAMatchThatBreaksAndAFailedGateSuppressesIt) {
  Build(
      R"({name: Below, size: 900, Image: {}, MatchAction: {}, ObjectAction: {keyID: Fish, target: Log, targetMethod: Note, methodValue: below}},
           {name: Plate, at: [0, 300], size: 200, Image: {}, MatchAction: {isMatchBreak: true},
            ObjectAction: {keyID: Fish, target: Log, targetMethod: Note, isSendObj: true}},
           {name: Fish, size: 100, Image: {}, MatchAction: {}, DragDirectionChecker: {direction: Vertical, needDistance: 200},
            ActionObj: {clickKey: None, dragKey: Go, isReturnPosition: true}})");
  // The first drop lies on both Plate and Below, and the match on Plate keeps Below from hearing
  // of it. The second meets Below alone. The third is still within Below, but it runs sideways and
  // fails the vertical check, so nothing is noted.
  for (const auto& [drop, notes] :
       {std::pair{At(0, 300), Trace{"Log.Fish"}}, {At(0, -300), {"Log.below"}}, {At(300, 0), {}}}) {
    Drag("Fish", drop);
    EXPECT_EQ(Take(), notes);
    EXPECT_EQ(Named("Fish").Position(), At(0, 0));
  }
}

TEST_F(Blocks, APressWaitsForItsNeedAndALongMoveIsNoClick) {
  Build(
      R"({name: Gate}, {name: Thing, size: 200, Image: {}, ActionObj: {needObjects: Gate, clickKey: K, clickDistance: 50},
            EventTargetAction: {keyID: K}, ObjectAction: {keyID: K, target: Log, targetMethod: Ping}})");
  Drag("Thing", At(300, 0));
  EXPECT_EQ(Named("Thing").Position(), At(0, 0));
  Named("Gate").SetActive(false);
  // With the gate off the object follows the finger, but 300 is beyond clickDistance 50, so no
  // click is reported. The tap that follows at the new place does ping.
  Drag("Thing", At(300, 0));
  EXPECT_EQ(Take(), Trace{});
  Tap(At(300, 0));
  EXPECT_EQ(Take(), Trace{"Log.ping"});
}

TEST_F(Blocks, AMergePastTheLastLevelIsRefused) {
  WriteContent("Prefabs/Ball.yaml", R"(
    {size: 100, Image: {}, ActionObj: {isReturnPosition: true}, EventRelayAction: {target: ., targetMethod: LevelUp},
     LevelUpObject: {itemImage: ., levelSizes: [100, 150, 200], levelSprites: [Sprites/UI/Coin, Sprites/UI/IQ, Sprites/UI/Paw]}})");
  Build(
      R"({use: Prefabs/Ball, name: A, at: [-400, 0]}, {use: Prefabs/Ball, name: B, at: [400, 0], LevelUpObject: {level: 2}},
           {use: Prefabs/Ball, name: C, LevelUpObject: {level: 2, target: Log, methodName: Ping}})");
  // Levels add up: 2 + 2 = 4 is past the three levels given, so B is refused and stays. A takes C
  // from 2 to 3 and is switched off, and that merge alone sends the ping.
  Drag("B", "C");
  EXPECT_TRUE(IsOn("B"));
  Drag("A", "C");
  EXPECT_FALSE(IsOn("A"));
  EXPECT_EQ(The<LevelUpObject>("C").GetLevel(), 3);
  EXPECT_EQ(Take(), Trace{"Log.ping"});
}

TEST_F(Blocks, AnItemStaysInTheBarUntilATargetUsesItUp) {
  WriteContent("Prefabs/Item.yaml",
               "{size: 100, Image: {}, ActionObj: {}, InventoryAction: {inventoringStyle: DragEnd, invenThumb: "
               "Sprites/UI/Coin}}");
  Build(R"({use: Prefabs/Item, name: Key, at: [-400, 0]}, {use: Prefabs/Item, name: Pin, at: [400, 0]},
           {name: Lock, size: 200, Image: {}, InventoryItemTarget: {isOnceUsedInvenItem: true},
            EventTargetAction: [{keyID: Key}, {keyID: Pin}]})",
        "UPDATE GameState SET UseInven = 1");
  Press("Key");
  Press("Pin");
  Drag("ItemKey", At(0, 600));
  // The item may still be on its way back to the bar, so both names are counted; exactly one means
  // it was neither lost nor doubled.
  EXPECT_EQ(CountOf("ItemKey") + CountOf("HeldItem"), 1);
  Drag("ItemKey", "Lock");
  Wait(1);
  // Lock has a reaction for Pin too, but after taking one item it accepts no more, so Pin stays in
  // the bar.
  Drag("ItemPin", "Lock");
  EXPECT_EQ(CountOf("ItemKey"), 0);
  EXPECT_EQ(CountOf("ItemPin"), 1);
}

// Both twins lie at the centre under the same name. The path Top/Twin must find the right one for
// the plug, and the item must go to the upper twin without being offered to the lower.
TEST_F(Blocks, TwoTargetsOfOneNameAreOfferedADropOnce) {
  WriteContent("Prefabs/Twin.yaml", R"(
    {size: 300, Image: {}, InventoryItemTarget: {}, CombineAction: {}, EventTargetAction: {keyID: Key}})");
  Build(
      R"({name: Low, children: [{use: Prefabs/Twin, name: Twin, ObjectAction: {keyID: Key, target: Log, targetMethod: Note, methodValue: low}}]},
           {name: Top, children: [{use: Prefabs/Twin, name: Twin, ObjectAction: {keyID: Key, target: Log, targetMethod: Note, methodValue: top}}]},
           {name: Lamp, active: false},
           {name: Plug, at: [400, 0], size: 100, Image: {}, ActionObj: {isReturnPosition: true},
            CombineAction: {isCombinedResult: true, combinableKeys: Top/Twin, onObjects: Lamp}},
           {name: Key, InventoryAction: {invenThumb: Sprites/UI/Coin}, InventorySetter: {setterItems: .}})",
      "UPDATE GameState SET UseInven = 1");
  // The twins reach 150 from the centre, so this drop meets neither of them.
  Drag("Plug", At(0, 500));
  EXPECT_FALSE(IsOn("Lamp"));
  Drag("Plug", At(0, 0));
  EXPECT_TRUE(IsOn("Lamp"));
  Drag("ItemKey", At(0, 0));
  EXPECT_EQ(Take(), Trace{"Log.top"});
}

TEST_F(Blocks, ARelayThatNeedsToBeAloneYieldsToAnother) {
  Build(R"({name: Other, Probe: {}},
           {name: Floor, size: 900, Image: {}, EventRelayAction: {target: Other, targetMethod: Note, isNeedOnlySelf: true}},
           {name: Bin, at: [0, 300], size: 200, Image: {}, EventRelayAction: {target: Log, targetMethod: Note}},
           {name: Can, size: 100, Image: {}, ActionObj: {isReturnPosition: true}, EventRelayAction: {}})");
  Drag("Can", "Bin");
  Drag("Can", At(0, -300));
  // The floor lies under both drops, but takes only the second, where no other relay is hit. The
  // extra parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(Take(), (Trace{"Log.Can", "Other.Can"}));
}

// The object lists itself twice, so the bar holds two equal items, and one use must remove one of
// them.
TEST_F(Blocks, AnObjectCollectedTwiceIsUsedUpOneAtATime) {
  Build(R"({name: Key, InventoryAction: {invenThumb: Sprites/UI/Coin}, InventorySetter: {setterItems: [., .]}},
           {name: Lock, size: 200, Image: {}, InventoryItemTarget: {}, EventTargetAction: {keyID: Key}})",
        "UPDATE GameState SET UseInven = 1");
  Wait(0.5F);
  Drag("ItemKey", "Lock");
  EXPECT_EQ(CountOf("ItemKey"), 1);
}

TEST_F(Blocks, AMoverStartsFromItsMarkerAndEndsExactlyOnItsGoal) {
  Build(R"({name: From, at: [-400, 0], size: 0}, {name: To, at: [400, 100], size: 0},
           {name: Ball, size: 200, Image: {}, Button: {onClick: StartMoveHelper},
            MoveHelper: {moveTarget: ., toPos: To, speed: 5}, MoveHelperPosSetter: {copyPos: From}})");
  Tap("Ball");
  // The ball is built at the centre, so being left of it right after the tap shows that the move
  // began at From.
  EXPECT_LT(Named("Ball").Position().x, At(0, 0).x);
  Wait(2);
  // The comparison is exact, so the mover has to land on the goal itself and not merely close to
  // it.
  EXPECT_EQ(Named("Ball").Position(), At(400, 100));
}

TEST_F(Blocks, ASlideEndsWhenItsPagerDeclines) {
  Build(R"({name: Left, at: [-200, 0], size: 0}, {name: Right, at: [200, 0], size: 0}, {name: Pages, size: 0},
           {name: Pad, size: 1400, Image: {},
            PageSetter: {direction: Horizontal, ruleTopLeft: Left, ruleBottomRight: Right, needDistance: 300},
            SlideObj: {direction: Left, needDistance: 50, pageSetter: ., pagingTarget: Pages}})");
  Wait(0.1F);
  // A drag of 100 is enough for the slide's 50 but not for the pager's 300, so the pager declines.
  // If the slide stayed pending, the next drag of 500 would be ignored. The final -400 is one page
  // gap, from -200 to 200.
  Drag(At(100, 0), At(0, 0));
  Drag(At(500, 0), At(0, 0));
  Wait(2);
  EXPECT_EQ(Named("Pages").Position(), At(-400, 0));
}

TEST_F(Blocks, ASpawnerMakesOneMoreThanItsLimitAndWalkersLeaveAtTheFarSide) {
  Build(R"({name: A, at: [-300, 100], size: 0}, {name: B, at: [300, -100], size: 0},
           {name: Walker, active: false, size: 50, AutoObjMarker: {}, ObjWalker: {minSpeed: 10},
            OnAction: {target: Log, targetMethod: Ping}},
           {AutoObjCreator: {prefObj: Walker, pointTopLeft: A, pointBotRight: B, timeGapMin: 0.1, timeGapMax: 0.1, objMax: 2, genLimit: 3}})");
  Wait(0.8F);
  // At one walker every 0.1 seconds, 0.8 seconds would allow more, but objMax holds the number at
  // two.
  EXPECT_EQ(CountOf("Walker"), 2);
  Wait(4);
  // The pings add up to genLimit + 1 = 4, one for each walker made. The inactive template counts
  // neither here nor in CountOf.
  EXPECT_EQ(Take().size(), 4U);
  EXPECT_EQ(CountOf("Walker"), 0);
}

}  // namespace

}  // namespace oona
