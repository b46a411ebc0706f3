#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "support/play_test.h"

namespace oona {
namespace {

// The first stage shows the drag with a hand to a player who pokes about or hesitates, but never over a
// sofa in hand.
class FirstStageTest : public PlayTest {
 protected:
  /// How much of the hand can be seen at most over that many seconds, while the finger on the sofa
  /// moves to and fro by `reach`.
  float MostOfTheHandWhileHeld(float seconds, int reach) {
    float most = 0;
    for (int step = 0; step < seconds * 10; ++step) {
      Play("move 0 @{},-380\n wait 0.1", 130 - step % 2 * reach);
      most = std::max(most, Hand());
    }
    return most;
  }

  static float Hand() {
    const SceneObject& guide = *World::Get().Top().FindDescendant("DragGuide");
    return guide.IsActive() ? guide.Require<CanvasGroup>().alpha : 0;
  }
};

TEST_F(FirstStageTest, TheHandKeepsOffTheSofaWhileItIsDragged) {
  Play("game 1\n talk\n tap Tail\n wait 1");
  EXPECT_GT(Hand(), 0.5F) << "a tap on the tail shows the hand";

  Play("down 0 @130,-380");
  EXPECT_EQ(MostOfTheHandWhileHeld(20, 60), 0);
  Play("up 0\n wait 3");
  EXPECT_EQ(Hand(), 0);
  Play("tap Cat\n clears");
}

TEST_F(FirstStageTest, TheHandWaitsWhileTheSofaIsPressedAndComesBackAfterAPoke) {
  Play("game 1\n talk\n down 0 @130,-380");
  EXPECT_EQ(MostOfTheHandWhileHeld(20, 0), 0);
  Play("up 0\n wait 1");
  EXPECT_GT(Hand(), 0.5F);
}

}  // namespace
}  // namespace oona
