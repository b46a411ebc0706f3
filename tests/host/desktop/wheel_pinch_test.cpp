/*
 * Plays real stages with the mouse wheel to show that a pinch made from notches solves zoom
 * puzzles and disturbs nothing else. Roll feeds notches to a WheelPinch and keeps stepping until
 * its fingers have left, and the play scripts then check the stage.
 */
#include "host/desktop/wheel_pinch.h"

#include "support/play_test.h"

namespace oona {
namespace {

class WheelPinchTest : public PlayTest {
 protected:
  /// Turns the wheel a notch at a time with the pointer held still, `pause` steps apart.
  void Roll(const std::string& target, int notches, int pause) {
    // Located once: the pointer stays there even when the target moves away under the zoom.
    const Vec2 pointer = playtest::Locate(target);
    for (int i = 0; i < std::abs(notches); ++i) {
      wheel.Turn(pointer, notches > 0 ? 1 : -1);
      for (int step = 0; step < pause; ++step) Step();
    }
    while (wheel.IsActive()) Step();
  }

  void Step() {
    // Advanced before the game's step, so that step already sees the moved fingers.
    wheel.Advance();
    Game().Host().Step();
  }

  WheelPinch wheel;
};

constexpr int kFlick = 3;
/// Long enough for the fingers to leave between notches.
constexpr int kSlowly = 40;

class WheelPaceTest : public WheelPinchTest, public ::testing::WithParamInterface<int> {};
// Runs each of these puzzles at both paces, as one long pinch or several short ones must lead to
// the same result.
INSTANTIATE_TEST_SUITE_P(, WheelPaceTest, ::testing::Values(kFlick, kSlowly));

TEST_P(WheelPaceTest, FiveNotchesShrinkUncleThoughHeLeavesThePointer) {
  Play("game 25\n talk");
  Roll("Apple", -5, GetParam());
  Play("tap Bow\n clears");
}

TEST_P(WheelPaceTest, SixNotchesBringTheToadstoolsNearEnoughWithoutKnockingAtOne) {
  Play("game 39\n talk");
  Roll("CatHouse", 6, GetParam());
  Play("expect no active Resident\n expect no active TooSmall\n tap CatHouse\n clears");
}

TEST_F(WheelPinchTest, TheWheelLeadsBackFromAFarCornerOfAZoomedStage) {
  Play("game 39\n talk");
  // Taken before any zooming, to compare with afterwards.
  const Rect whole = SeeOne("Set").rect;
  Roll("Bush", 20, kFlick);
  Play("drag 200,600 1300,2000\n drag 200,600 1300,2000");
  // One notch more than was zoomed in, from the corner of the screen. The stage must stop at its
  // original size.
  Roll("@0,0", -21, kFlick);
  EXPECT_EQ(SeeOne("Set").rect.Size(), whole.Size());
  Roll("CatHouse", 6, kFlick);
  Play("tap CatHouse\n clears");
}

TEST_F(WheelPinchTest, TheWheelDoesNotSetOffAPuzzlePiece) {
  Play("game 1\n talk");
  Roll("Box", 3, kFlick);
  Roll("Sofa", 3, kFlick);
  Play("expect no active AngryCat\n expect no active Cat");
}

}  // namespace
}  // namespace oona
