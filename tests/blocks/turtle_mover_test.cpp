#include "support/game_test.h"

namespace oona {
namespace {

using TurtleMoverTest = GameTest;

TEST_F(TurtleMoverTest, WalksWhileHeldAndHardlyAtAllWhenTappedInHaste) {
  const SceneObject& turtle = Spawn(R"({size: 1000, Image: {}, Animator: {Stop: {}, Start: {}},
                                        TurtleMover: {target: ., turtleAni: ., speed: 10}})",
                                    &Named("Canvas"));
  Hold(turtle, 1);
  const float walked = turtle.AnchoredPosition().x;
  EXPECT_NEAR(walked, 100, 10);
  for (int i = 0; i < 20; ++i) Hold(turtle, 0.05F);
  const float hurried = turtle.AnchoredPosition().x;
  EXPECT_GT(hurried, walked);
  EXPECT_LT(hurried, walked + 20);
  Wait(1);
  EXPECT_EQ(turtle.AnchoredPosition().x, hurried);
}

}  // namespace
}  // namespace oona
