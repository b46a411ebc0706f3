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
    angle += notches * 30 * kRadiansPerDegree;
    Play("move 0 Dial{:+.0f},{:.0f}", 200 * std::cos(angle), 200 * std::sin(angle));
  }

  static bool HoldsFirstStop() { return !SeeAll("Door/Lamp").empty(); }

  void FindFirstStop() {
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
  for (const float slip : {-1.0F, 3.0F}) {
    FindFirstStop();
    Turn(slip);
    EXPECT_FALSE(HoldsFirstStop()) << slip;
  }
}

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
