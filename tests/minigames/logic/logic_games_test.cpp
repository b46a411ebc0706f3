/*
 * Plays the dial of game 24 and the letter board of game 55 with scripted touches and checks what
 * shows up on screen. In the dial cases finger 0 goes down in SetUp and stays down, and one
 * running angle carries over from turn to turn, so each step starts where the last one ended. The
 * letter cases build their layout drag by drag, and the order counts because letting go of a tile
 * can open the door.
 */
#include "engine/scene/scene_object.h"
#include "support/play_test.h"

namespace oona {
namespace {

class DialTest : public PlayTest {
 protected:
  void SetUp() override {
    Play("game 24\n talk\n down 0 Dial+200,0");
    Turn(0.5F);
  }

  /// In one step; counter-clockwise is up.
  void Turn(float notches) {
    // SetUp's half notch leaves the finger at 15 degrees, so whole notches take it to 45, 75 and
    // so on.
    angle += notches * 30 * kRadiansPerDegree;
    Play("move 0 Dial{:+.0f},{:.0f}", 200 * std::cos(angle), 200 * std::sin(angle));
  }

  static bool HoldsFirstStop() { return !SeeAll("Door/Lamp").empty(); }

  void FindFirstStop() {
    // Twelve notches are one full circle, so a stop that exists is passed before the loop gives
    // up.
    for (int notch = 0; notch < 12 && !HoldsFirstStop(); ++notch) Turn(-1);
    ASSERT_TRUE(HoldsFirstStop());
  }

  float angle = 0;
};

TEST_F(DialTest, TurningOneWayNeverOpensIt) {
  for (const float way : {1.0F, -1.0F}) {
    for (int notch = 0; notch < 25; ++notch) Turn(way);
    Play("wait 1\n expect no active SafeBody/Cat");
  }
}

TEST_F(DialTest, AStepBackOrAJumpLosesTheFirstStop) {
  // The search turns by -1, so the first slip goes one notch further the same way and the second
  // goes 90 degrees the other way.
  for (const float slip : {-1.0F, 3.0F}) {
    FindFirstStop();
    Turn(slip);
    EXPECT_FALSE(HoldsFirstStop()) << slip;
  }
}

TEST_F(DialTest, ASecondFingerTakesItOverWithoutAJump) {
  FindFirstStop();
  Play("down 1 Dial{:+.0f},{:.0f}", -200 * std::cos(angle), -200 * std::sin(angle));
  Turn(0.1F);
  EXPECT_TRUE(HoldsFirstStop());
}

TEST_F(PlayTest, ALetterIsTurnedOrMovedOnlyByTheLastFingerOnItAndNotByAPause) {
  Play("game 55\n talk");
  const SceneObject& letter = *SceneObject::Find("C");
  const Vec2 start = letter.Position();
  Play("down 0 C\n pause\n resume\n wait 0.1\n down 0 C\n move 0 @-500,300\n pause\n resume\n wait 0.1");
  EXPECT_EQ(letter.Rotation(), 0);
  EXPECT_LT(glm::distance(letter.Position(), start), 1);

  const Vec2 rest = letter.Position();
  // Finger 1 goes up last, at its old place, and must not undo the 200 that finger 2 moved the
  // letter.
  Play("down 1 C\n down 2 C\n move 2 C+0,-200\n up 2\n up 1");
  EXPECT_LT(glm::distance(letter.Position(), rest - Vec2(0, 200)), 1);
}

// The door depends on where C lies relative to L: @-65,250 over @-120,195 is 55 right and 55 up,
// while the first miss, @-40,540 beside @-120,575, is 80 right and 35 down.
TEST_F(PlayTest, TheSignOpensOnlyWithTheCJustAboveTheLAndOnTheBoard) {
  Play(R"(game 55
          talk
          tap C
          tap C
          tap Z
          drag C @-500,300
          drag E @385,300
          drag Z @560,630
          drag E @380,630
          drag O @-50,300
          drag L @-120,575
          drag O @-320,630)");
  // Too low, too far, and on the wrong side.
  for (const char* miss : {"@-40,540", "@30,630", "@-200,630"}) Play("drag C {}\n expect no active DoorOpen", miss);
  // Only the tile that was let go last has to be on the board.
  Play(R"(drag O @-320,250
          drag E @380,250
          drag Z @560,250
          drag C @-500,630
          drag L @-120,195
          drag C @-65,250
          expect no active DoorOpen
          drag O @-320,630
          expect active DoorOpen)");
}

}  // namespace
}  // namespace oona
