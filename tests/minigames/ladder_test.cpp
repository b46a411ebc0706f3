/*
 * Builds ladders of a given size and checks how the bridges are spread. LayOut enters game 67 with
 * a minimal prefab and reads back the line and row of each bridge, which the tests then compare.
 */
#include "minigames/ladder/ladder_parts.h"
#include "support/stage_test.h"

namespace oona {
namespace {

class LadderTest : public StageTest {
 protected:
  /// The cells of the bridges, in the order they were made.
  std::vector<LadderGameBridgeData> LayOut(int lines, int bridges) {
    // The minimum and maximum of bridges share argument {1}, so the number asked for is fixed
    // rather than drawn from a range.
    Enter(67, fmt::format(R"(
      {{name: Ladder,
        LadderGame: {{prefLine: Line, prefBridge: Bridge, goPlayer: Walker, goPanel: Walker,
                      lineEA: {0}, bridgeMin: {1}, bridgeMax: {1}}},
        children: [
          {{name: Walker, Animator: {{Good: {{}}, Bad: {{}}, Start: {{}}}}}},
          {{name: Bridge, active: false, LadderGameBridgeSetter: {{image: ., endPos: .}}}},
          {{name: Line, active: false, Text: {{}},
            LadderGameLineSetter: {{body: Ladder, wood: ., scratch: Mark, alphabat: ., startPos: ., endPos: .}},
            children: [{{name: Mark}}]}}]}})",
                          lines, bridges));
    std::vector<LadderGameBridgeData> cells;
    for (const auto* bridge : Stage().GetGameContent()->GetAllInChildren<LadderGameBridgeSetter>()) {
      cells.push_back({bridge->GetLine(), bridge->GetOrder()});
    }
    return cells;
  }
};

TEST_F(LadderTest, TheSmallestLadderHasTwoLinesAndABridge) {
  // Zero of both is raised to the minimum, two lines joined by one bridge.
  const auto cells = LayOut(0, 0);
  EXPECT_EQ(CountOf("Line"), 2);
  EXPECT_EQ(CountOf("Mark"), 1);
  ASSERT_EQ(cells.size(), 1);
  EXPECT_LE(cells[0].order, 1);
}

TEST_F(LadderTest, TooManyBridgesFillEveryRowAndNoneTouch) {
  const auto cells = LayOut(5, 100);
  for (int order = 0; order < 11; ++order) {
    EXPECT_GT(std::ranges::count(cells, order, &LadderGameBridgeData::order), 0) << order;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      // Two bridges in the same row need line numbers at least 2 apart, since neighbours such as 1
      // and 2 would touch.
      EXPECT_TRUE(cells[i].order != cells[j].order || std::abs(cells[i].line - cells[j].line) >= 2);
    }
  }
}

}  // namespace
}  // namespace oona
