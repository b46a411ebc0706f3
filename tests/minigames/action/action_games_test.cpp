/*
 * Plays small scenes of falling drops and a touchable cat from prefabs written on the spot,
 * steered by play scripts. StartDrops checks that the quiz holds the drops back and returns once
 * the first one is active, so later waits count from there.
 */
#include "support/play_test.h"

namespace oona {
namespace {

class ActionGamesTest : public PlayTest {
 protected:
  /// Plays game 22 with drops that hit nothing.
  void StartDrops(std::string_view direction, std::string_view settings) {
    // Doubled braces come out as single ones; the two empty pairs take settings first and then
    // direction.
    scratch.Write("content/Prefabs/Game/Game22.yaml", fmt::format(R"yaml(
AvoidFallingGame: {{posTL: Start, posBR: Start, endPos: End, fallings: Drop, padSpeed: 1, gameOverCat: Cat, {}}}
children:
  - {{name: Start, size: 0}}
  - {{name: End, at: [300, -5000], size: 0}}
  - {{name: Cat, Animator: {{Start: {{}}}}}}
  - {{name: Drop, active: false, size: 10, AvoidFallingItem: {{moveTo: {}}}}}
)yaml",
                                                                  settings, direction));
    Play("game 22\n wait 3");
    EXPECT_THAT(SeeAll("Drop"), testing::IsEmpty()) << "nothing drops under the quiz";
    Play("talk\n until active Drop");
  }
};

TEST_F(ActionGamesTest, DropsComeOnceASecondWithoutAMinimumAndEndLevelWithTheirMarker) {
  StartDrops("Right", "dropGapMax: 0.5, speedMin: 2");
  Play("wait 2.2");
  const auto drops = SeeAll("Drop");
  ASSERT_EQ(drops.size(), 3U);
  // Speed 2 covers 120 units in the second between two drops. The marker at 300 is therefore
  // reached after 2.5 seconds, so at 2.7 the first of the three is gone and a fourth is not yet
  // due.
  EXPECT_NEAR(drops[0].rect.Center().x - drops[1].rect.Center().x, 120, 2);
  Play("wait 0.5");
  EXPECT_EQ(SeeAll("Drop").size(), 2U);
}

TEST_F(ActionGamesTest, DropsPourAfterTheForcedTime) {
  StartDrops("Down", "isGenAccelation: true, forcedGameOverTime: 3.5");
  Play("wait 2");
  const size_t before = SeeAll("Drop").size();
  EXPECT_LE(before, 4U);
  // The forced time of 3.5 seconds falls within this wait, and the pour must add at least 20 drops
  // before it ends.
  Play("wait 2");
  EXPECT_GE(SeeAll("Drop").size(), before + 20);
}

TEST_F(ActionGamesTest, ATimeGameThatIsOverLeavesItsDropsWhereTheyAre) {
  StartDrops("Down", "isTimeGame: true, dropGapMax: 0.5, speedMin: 1");
  Play("until active ResultEffect");
  const auto drops = SeeAll("Drop");
  ASSERT_GE(drops.size(), 10U);
  Play("wait 1");
  const auto later = SeeAll("Drop");
  ASSERT_EQ(later.size(), drops.size());
  for (size_t i = 0; i < drops.size(); ++i) EXPECT_EQ(later[i].rect.Center(), drops[i].rect.Center());
}

TEST_F(ActionGamesTest, WithoutAnHourglassTheLastCatGoesAtOnceAndAPusherHoldsItDown) {
  // Both corners of the area are the same marker, so the cat has one place to be, the point that
  // is tapped.
  scratch.Write("content/Prefabs/Game/Game19.yaml", R"yaml(
AvoidCat: {areaTL: Limit, areaBR: Limit, catItems: Cat}
children:
  - {name: Limit, at: [0, -300], size: 0}
  - name: Cat
    size: 200
    Image: {}
    AvoidCatItem: {avoidCat: ..}
    AvoidCatPusher: {limitPos: Limit}
    Button: {onClick: TouchedCat}
)yaml");
  Play("game 19\n talk\n tap @0,-300\n expect no active Cat\n clears");
}

}  // namespace
}  // namespace oona
