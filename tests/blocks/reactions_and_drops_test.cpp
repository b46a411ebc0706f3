#include "blocks/drag/level_up_object.h"
#include "support/probe.h"
#include "support/stage_test.h"

namespace oona {
namespace {

class Blocks : public StageTest {
 protected:
  using Trace = std::vector<std::string>;

  /// A game without rules, with a `Log` to send notes to.
  void Build(const std::string& children, const std::string& sql = "") {
    Register<Probe>();
    Enter(100, "{name: Log, Probe: {}}, " + children, sql);
    Probe::trace.clear();
  }
  static Trace Take() { return std::exchange(Probe::trace, {}); }
  static bool IsOn(std::string_view name) { return Named(name).IsActive(); }
};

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
  EXPECT_EQ(CountOf("ItemKey") + CountOf("HeldItem"), 1);
  Drag("ItemKey", "Lock");
  Wait(1);
  Drag("ItemPin", "Lock");
  EXPECT_EQ(CountOf("ItemKey"), 0);
  EXPECT_EQ(CountOf("ItemPin"), 1);
}

TEST_F(Blocks, ASlideEndsWhenItsPagerDeclines) {
  Build(R"({name: Left, at: [-200, 0], size: 0}, {name: Right, at: [200, 0], size: 0}, {name: Pages, size: 0},
           {name: Pad, size: 1400, Image: {},
            PageSetter: {direction: Horizontal, ruleTopLeft: Left, ruleBottomRight: Right, needDistance: 300},
            SlideObj: {direction: Left, needDistance: 50, pageSetter: ., pagingTarget: Pages}})");
  Wait(0.1F);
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
  EXPECT_EQ(CountOf("Walker"), 2);
  Wait(4);
  EXPECT_EQ(Take().size(), 4U);
  EXPECT_EQ(CountOf("Walker"), 0);
}

}  // namespace

}  // namespace oona
