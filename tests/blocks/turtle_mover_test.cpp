/*
 * Checks when the turtle walks and when it stands, by comparing its x across holds, waits and
 * taps.
 */
#include "support/stage_test.h"

namespace oona {
namespace {

class TurtleMoverTest : public StageTest {
 protected:
  void SetUp() override {
    Enter(71, R"({name: Turtle, size: 1000, Image: {}, Animator: {Stop: {}, Start: {}},
                  TurtleMover: {target: ., turtleAni: ., speed: 10}})");
  }

  static float Walked() { return Named("Turtle").AnchoredPosition().x; }
};

TEST_F(TurtleMoverTest, WalksWhileHeldAndHardlyAtAllWhenTappedInHaste) {
  Hold("Turtle", 1);
  const float walked = Walked();
  EXPECT_NEAR(walked, 100, 10);
  // Twenty holds of 0.05 seconds add up to the one second held above, yet may add less than 20 to
  // its 100.
  for (int i = 0; i < 20; ++i) Hold("Turtle", 0.05F);
  const float hurried = Walked();
  EXPECT_GT(hurried, walked);
  EXPECT_LT(hurried, walked + 20);
  Wait(1);
  EXPECT_EQ(Walked(), hurried);
}

TEST_F(TurtleMoverTest, StopsWhenAnyFingerOnItLetsGoAndStandsUnderTheHints) {
  Down("Turtle", 1);
  Down("Turtle", 2);
  Wait(0.5F);
  const float held = Walked();
  EXPECT_NEAR(held, 50, 10);
  // Finger 2 is still down here, but the first release alone must stop the walk.
  Up(1);
  Wait(1);
  EXPECT_LE(Walked(), held + 1);

  Up(2);
  Down("Turtle", 1);
  Tap("BtnHint");
  const float walked = Walked();
  Wait(1);
  EXPECT_EQ(Walked(), walked);
}

}  // namespace
}  // namespace oona
