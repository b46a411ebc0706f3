/*
 * Plays two touch puzzles with simulated fingers and time, then reads the outcome from the scene
 * itself: positions, parents and which objects are active. The first fixture writes a small scene
 * as text, with a drifting stone, water below it and a cat that jumps at the tap of a button. Its
 * tests seed the random generator before a jump, so that chance does not sink the stone. The
 * second fixture loads a packing game from its template and drops items on the cells of a
 * suitcase.
 */
#include "blocks/drag/action_obj.h"
#include "blocks/packing/hold_inven_item_setter.h"
#include "blocks/packing/hold_inven_setter.h"
#include "engine/core/random.h"
#include "support/stage_test.h"

namespace oona {
namespace {

class Stones : public StageTest {
 protected:
  /// One stone of width 200 that all but stands still at `stoneX`, to be jumped on `jumps` times.
  void Build(float stoneX, const std::string& jumps = "Stone", float speed = 0.000001F) {
    // Doubled braces come out as single ones. The list of jumps fills both stones and
    // jumpedLayerDepths, so the two stay equally long. The speed is printed with six decimals,
    // which the default 0.000001 just survives without turning into 0.
    Enter(100, fmt::format(R"(
      {{name: Left, at: [-300, 0], size: 0}}, {{name: Right, at: [300, 0], size: 0}},
      {{name: Stone, at: [{0}, -200], size: 200, Image: {{}}, ActionObj: {{isStaticLayer: true}},
        FlowStone: {{leftPos: Left, rightPos: Right, actionObjTarget: ., sinkAni: ., speed: {2:f}}},
        Animator: {{Idle: {{}}, Start: {{keys: {{Sunk.active: true}}}}}},
        children: [{{name: Edge, at: [100, 0], size: 0}}, {{name: Sunk, active: false}}]}},
      {{name: Top, at: [0, 100], size: 0}}, {{name: Water, at: [0, -300], size: 0}},
      {{name: Jump, at: [0, 600], size: 200, Image: {{}}, Button: {{onClick: Cat.Jump}}}},
      {{name: Cat, size: 0, Animator: {{Idle: {{}}, Start: {{}}}},
        FlowStone_JumpCat: {{stones: [{1}], jumpedLayerDepths: [{1}], stoneWChecker: Edge, jumpUpBase: Top,
          catObj: ., missCat: ., fallDownBase: Water, jumpCat: Dry, normalCat: Dry, waterCat: Wet,
          jumpButton: Jump, changeDepthTarget: .}},
        children: [{{name: Dry}}, {{name: Wet, active: false}}]}})",
                           stoneX, jumps, speed));
  }

  /// The next jump's draw will not sink the stone.
  static void SeedLuckily() {
    uint64_t seed = 0;
    // Tries seeds from 0 upwards until the first draw is 30 or more, then seeds once more, because
    // the trial itself has used up that draw.
    for (Random::Seed(seed); Random::Range(0, 100) < 30;) Random::Seed(++seed);
    Random::Seed(seed);
  }

  void JumpLuckily() {
    SeedLuckily();
    Tap("Jump");
    Wait(1.5F);
  }
};

TEST_F(Stones, AStoneTurnsAtItsBoundsAndReturnsToWhereItWasPickedUp) {
  Build(0, "Stone", 7);
  float leftmost = 0;
  float rightmost = 0;
  for (int step = 0; step < 200; ++step) {
    Step();
    leftmost = std::min(leftmost, Named("Stone").AnchoredPosition().x);
    rightmost = std::max(rightmost, Named("Stone").AnchoredPosition().x);
  }
  EXPECT_FLOAT_EQ(leftmost, -300);
  EXPECT_FLOAT_EQ(rightmost, 300);

  const Vec2 before = Named("Stone").Position();
  Drag("Stone", At(600, 300), 1);
  EXPECT_NEAR(Named("Stone").Position().x, before.x, 21);
  EXPECT_FLOAT_EQ(Named("Stone").Position().y, before.y);
}

TEST_F(Stones, TheCatLandsJustInsideTheToleranceAndHasNoJumpPastTheLastStone) {
  // Together with the 160 of the next test this pins the limit: the cat comes down at x 0, and a
  // stone centred 159 away still carries it.
  Build(159);
  JumpLuckily();
  EXPECT_EQ(Named("Cat").Parent(), &Named("Stone"));
  EXPECT_FALSE(Named("Stone").Require<ActionObj>().IsEnabled());
  JumpLuckily();
  EXPECT_EQ(Named("Cat").Position(), At(0, -200));
  EXPECT_FALSE(Named("Wet").IsActive());
}

TEST_F(Stones, TheCatFallsInJustOutsideTheTolerance) {
  Build(160);
  JumpLuckily();
  EXPECT_TRUE(Named("Wet").IsActive());
  EXPECT_FALSE(Named("Dry").IsActive());
  EXPECT_EQ(Named("Cat").Position(), At(0, -300));
}

TEST_F(Stones, ACatInMidJumpComesDownOnTheStoneWhereverItIsHeld) {
  // The stone's own lane is at -200, so it is held once above and once below it.
  for (const float heldY : {-100.0F, -260.0F}) {
    SCOPED_TRACE(heldY);
    Build(0);
    SeedLuckily();
    Tap("Jump");
    Down("Stone", 1);
    Move(At(0, heldY), 1);
    Step(10);
    const SceneObject& cat = Named("Cat");
    const SceneObject& stone = Named("Stone");
    ASSERT_FLOAT_EQ(stone.Position().y, At(0, heldY).y);

    float height = cat.Position().y - stone.Position().y;
    float lowest = height;
    float biggestDrop = 0;
    // Landing shows as the cat becoming a child of the stone. The cap of 120 steps ends the loop
    // if that never happens, and the assertion after it then fails.
    for (int step = 0; step < 120 && cat.Parent() != &stone; ++step) {
      Step();
      const float lower = cat.Position().y - stone.Position().y;
      biggestDrop = std::max(biggestDrop, height - lower);
      lowest = std::min(lowest, lower);
      height = lower;
    }
    ASSERT_EQ(cat.Parent(), &stone);
    EXPECT_GE(lowest, 0) << "never below the stone";
    EXPECT_LE(biggestDrop, 10.01F) << "a step at a time";
    EXPECT_FLOAT_EQ(cat.Position().y, stone.Position().y);
    Up(1);
    Wait(0.5F);
    EXPECT_EQ(cat.Position(), At(0, -200)) << "back in the stone's lane, on it";
    EXPECT_FALSE(Named("Wet").IsActive());
  }
}

TEST_F(Stones, TheThirdLandingSinksWhateverTheDraw) {
  Build(0, "Stone, Stone, Stone");
  for (const bool isSunk : {false, false, true}) {
    JumpLuckily();
    EXPECT_EQ(Named("Sunk").IsActive(), isSunk);
  }
}

class Packing : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    Enter(100, "{use: Prefabs/Game/Game77}");
  }

  // Columns run right and rows run down, 150 apart: cell (2, 1) lies 300 to the right of cell (0,
  // 0) and 150 below it.
  static Vec2 Cell(int x, int y) { return At(-225, 20) + Vec2(x, -y) * 150.0F; }

  /// Drags an item so that its base lies on a cell of the suitcase.
  bool Pack(const std::string& name, int x, int y) const {
    const auto& item = Named(name).Require<HoldInvenItemSetter>();
    const Vec2 cell = Cell(x, y);
    // The drag moves the item's own position, but its base decides the cell, so the offset between
    // them is added. The extra 30 each way misses the cell on purpose, so that the distance check
    // below proves the snap.
    const Vec2 gap = item.Object().Position() - item.GetBaseCore().Position();
    Drag(item.Object().Position(), cell + gap + Vec2(30, -30));
    Step();
    if (item.IsLinked()) {
      EXPECT_LT(glm::distance(item.GetBaseCore().Position(), cell), 0.1F) << name << " did not snap";
    }
    return item.IsLinked();
  }
};

TEST_F(Packing, AnItemIsPackedWholeOrNotAtAll) {
  const Vec2 home = Named("Boot").Position();
  EXPECT_FALSE(Pack("Boot", 3, 0));
  EXPECT_FALSE(Pack("Boot", 0, 2));
  EXPECT_TRUE(Pack("Guitar", 1, 0));
  EXPECT_FALSE(Pack("Boot", 0, 0));
  EXPECT_EQ(Named("Boot").Position(), home);
  // Moving the guitar must free the cells it held, since the boot then goes where the guitar's
  // base was.
  EXPECT_TRUE(Pack("Guitar", 0, 0));
  EXPECT_TRUE(Pack("Boot", 1, 0));
  EXPECT_TRUE(Pack("Mat", 2, 0)) << "beside the leg of the boot";
  EXPECT_FALSE(Named("Luggage").Require<HoldInvenSetter>().TrySetInven(Named("Cat"), -1, 0));
}

TEST_F(Packing, TwoFingersPackAnItemInOnePlaceOnly) {
  const Vec2 gap = Named("Mat").Position() - The<HoldInvenItemSetter>("Mat").GetBaseCore().Position();
  Down(Named("Mat").Position(), 0);
  Down(Named("Mat").Position(), 1);
  Move(Cell(0, 0) + gap, 0);
  Up(0);
  Move(Cell(2, 0) + gap, 1);
  Up(1);
  EXPECT_TRUE(The<HoldInvenItemSetter>("Mat").IsLinked());
  // The first finger let go over cell (0, 0); the guitar fits there only if the mat has left
  // nothing behind.
  EXPECT_TRUE(Pack("Guitar", 0, 0));
}

TEST_F(Packing, TheCarrierMovesOnlyWhileItIsEmpty) {
  const auto isStillThereAfterAPull = [this] {
    Drag(At(-330, -130), At(300, -130));
    Wait(1);
    return Named("Suitcase").IsActive();
  };
  ASSERT_TRUE(Pack("Mat", 2, 0));
  EXPECT_TRUE(isStillThereAfterAPull());
  // The drop at row 5 is refused and also takes the mat out of the suitcase, which leaves it
  // empty.
  ASSERT_FALSE(Pack("Mat", 0, 5));
  EXPECT_FALSE(isStillThereAfterAPull());
}

}  // namespace
}  // namespace oona
