/*
 * Plays four drag games and one against the clock, each up to the edge of a rule: the end of a
 * track, a hand that lets go, a timer that runs out during a hold or just after a win. Positions
 * are read before the touch and compared afterwards, so the cases do not depend on where a scene
 * puts its objects.
 */
#include "engine/scene/scene_object.h"
#include "support/play_test.h"

namespace oona {
namespace {

using RelayGames = PlayTest;

TEST_F(RelayGames, TheNoseCannotBePushedInAltogether) {
  Play("game 62\n talk\n drag Handle Handle-250,0");
  const Rect track = SeeOne("Nose").rect;
  // The handle's place as a share of the track, 0 at the left end and 1 at the right. However far
  // it is dragged, it stops at 0.02.
  EXPECT_NEAR((playtest::Locate("Handle").x - track.min.x) / (track.max.x - track.min.x), 0.02F, 0.001F);
}

TEST_F(RelayGames, TheToppingStaysInTheHandAndSnapsBackWhenLetGo) {
  Play("game 63\n talk");
  const Vec2 rest = playtest::Locate("Honeycomb");
  Play("down 0 Honeycomb\n move 0 ConeTop+0,400\n wait 0.5");
  EXPECT_NEAR(playtest::Locate("Honeycomb").y, rest.y + 400, 1);
  Play("up 0\n wait 0.25");
  EXPECT_EQ(playtest::Locate("Honeycomb"), rest);
}

TEST_F(RelayGames, AnEarphoneHeldPastTheTimeSavesNobody) {
  // The finger goes up after the time is over, which must not count as an answer.
  Play("game 66\n talk\n down 0 EarPhone\n move 0 Ear+0,600\n until active TimeOutOn within 25\n up 0");
  Play("expect no active GroupGood\n fails BeCarefully");
}

TEST_F(RelayGames, AWonTestPaperOutlastsTheClock) {
  // The last stroke starts with 1 on the counter, and the wait of 1.2 seconds then carries the
  // game past the moment the clock would have run out.
  Play("game 58\n talk\n drag Doughnut Blank1\n drag Swan Blank2\n until text 1 on Limiter/Count within 35");
  Play("drag Boomerang Blank3 0.1\n wait 1.2\n expect no active AngryMom\n clears");
}

TEST_F(RelayGames, MusclesFollowTheDirectionOfTheDrag) {
  Play("game 72\n talk");
  const auto thickness = [] { return SceneObject::Find("UpSkin")->Scale().x; };
  const struct {
    const char* arm;
    const char* pull;
    int change;
  } cases[] = {{"LeftArm", "-150,-150", 1}, {"RightArm", "+150,-150", 1}, {"LeftArm", "+300,300", -1}};
  // Multiplying by the expected sign lets one comparison serve both ways: a scale that falls by
  // 0.1 where -1 is expected gives +0.1.
  for (const auto& [arm, pull, change] : cases) {
    const float before = thickness();
    Play("drag {0} {0}{1} 0.15", arm, pull);
    EXPECT_GT((thickness() - before) * static_cast<float>(change), 0.05F) << arm << pull;
  }
}

}  // namespace
}  // namespace oona
