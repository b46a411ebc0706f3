/*
 * Checks where row, column and grid layouts place their children and how containers fit their
 * content. Each test spawns a tree, steps once so that the layouts run, and compares corners
 * measured from the parent's top left.
 */
#include "engine/ui/layout.h"

#include "support/engine_test.h"

namespace oona {
namespace {

class LayoutTest : public EngineTest {
 protected:
  /// How far right of and below its parent's top left corner the object's own lies.
  static Vec2 CornerOf(std::string_view name) {
    // World y points up, so the distance below the parent's top is parent.max.y minus own.max.y.
    const Rect own = Named(name).WorldBounds();
    const Rect parent = Named(name).Parent()->WorldBounds();
    return {own.min.x - parent.min.x, parent.max.y - own.max.y};
  }
};

TEST_F(LayoutTest, ARowAlignsItsChildrenAndClosesGaps) {
  Spawn(R"(
name: Row
size: [1000, 300]
RowLayout: {padding: [10, 20, 30, 40], spacing: 50, align: bottom-right, ignore: Back}
children:
  - {name: Back}
  - {name: A, size: [100, 200], pivot: bottom-left}
  - {name: Hidden, size: 100, active: false}
  - {name: B, size: 100}
)");
  Step();
  // Padding runs left, top, right, bottom. B ends 30 short of the right edge, at 970, and starts
  // at 870; A ends 50 before that and starts at 720. A's bottom is at 300 - 40 = 260, so its top
  // is at 60. The hidden child leaves no gap.
  EXPECT_EQ(CornerOf("A"), Vec2(720, 60));
  EXPECT_EQ(CornerOf("B"), Vec2(870, 160));
  EXPECT_EQ(Named("Back").WorldBounds(), Named("Row").WorldBounds());

  Named("A").SetAnchoredX(0);
  Step();
  EXPECT_EQ(CornerOf("A").x, 0) << "its place has not changed, so it stays where code has put it";
  Named("B").Destroy();
  Step();
  // As the last child left, A gets a new place, 970 - 100 = 870, and the layout overrides what
  // code had set.
  EXPECT_EQ(CornerOf("A"), Vec2(870, 60));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneStep) {
  Spawn(R"(
name: Column
size: [360, 0]
ColumnLayout: {padding: 20, spacing: 10, stretch: true, fit: height}
children:
  - name: Grid
    GridLayout: {cellSize: 100, spacing: 10, align: top-left, fit: height}
    children: [{name: A}, {name: B}, {name: C}, {name: D}]
  - name: Story
    Text: {text: 고양이가 상자 속에 숨어 있어요, size: 50}
    FitContent: {fit: height}
)");
  Step();
  // The column leaves 360 - 2 * 20 = 320, just enough for three cells and two gaps, so D wraps
  // into a second row and the height is 210.
  EXPECT_EQ(Named("Grid").Size(), Vec2(320, 210));
  EXPECT_EQ(CornerOf("C"), Vec2(220, 0));
  EXPECT_EQ(CornerOf("D"), Vec2(0, 110));
  // 20 of padding, 210 of grid and 10 of spacing.
  EXPECT_NEAR(CornerOf("Story").y, 240, 0.01F);
  const float storyHeight = Named("Story").Size().y;
  // The story must have wrapped into two lines or more, so its height depended on the width the
  // column gave it.
  EXPECT_GT(storyHeight, 1.8F * The<Text>("Story").PreferredSize().y);
  EXPECT_NEAR(Named("Column").Size().y, 260 + storyHeight, 0.01F);
}

}  // namespace
}  // namespace oona
