/*
 * Checks a clock needle and two smoke makers in a game without rules. Objects are built with
 * Enter, driven by time or by messages, and judged by their rotation or by the puffs that appear
 * as their children.
 */
#include "stage/game_scene_manager.h"
#include "support/stage_test.h"

namespace oona {
namespace {

class NeedleAndSmoke : public StageTest {
 protected:
  /// A game without rules.
  static constexpr int kGame = 100;
};

TEST_F(NeedleAndSmoke, TheNeedleRunsHalfASecondAheadOfTheClock) {
  Enter(kGame, "{name: Needle, BoomNeedleSetter: {}}", "UPDATE GameState SET Timer = 10 WHERE GameID = 100;");
  StepUntil([] { return Stage().GetLimitTime() <= 3; });
  Wait(0.1F);
  // With 3 of 10 seconds left, half a second ahead means 2.5, and 360 * 2.5 / 10 = 90 degrees.
  EXPECT_FLOAT_EQ(Named("Needle").Rotation(), 90);
}

TEST_F(NeedleAndSmoke, AGrillSmokesAtTheRateOfItsType) {
  Enter(kGame, R"({name: Grill, size: 0, MeatSmokeSetter: {prefMeatSmoke: Puff}},
                  {name: Puff, active: false, Image: {}, Animator: {Start: {}},
                   MeatSmokeItem: {images: [Sprites/Effects/Puff, Sprites/Effects/Smoke], imageSizes: [[9, 9], [8, 8]]}})");
  SceneObject& grill = Named("Grill");
  // The unknown type gives the same nine puffs as the "2" before it, and "0" stops the smoke
  // again. Puffs accumulate under the grill, so each round counts from its own starting size.
  for (const auto& [type, puffs] : {std::pair{"0", 0U}, {"1", 3U}, {"2", 9U}, {"other", 9U}, {"0", 0U}}) {
    const size_t before = grill.Children().size();
    grill.Send("SetSmoke", std::string(type));
    Wait(2.7F);
    EXPECT_EQ(grill.Children().size() - before, puffs) << type;
  }
}

TEST_F(NeedleAndSmoke, PuffsOfEveryKindComeOutBetweenTheMarkers) {
  Enter(kGame, R"({name: Pot, SmokeMaker: {smokes: [Big, Small], topLeft: From, botRight: To}},
                  {name: From, at: [100, 300], size: 0}, {name: To, at: [200, 250], size: 0},
                  {name: Big, active: false}, {name: Small, active: false})");
  constexpr int kPuffs = 30;
  for (int i = 0; i < kPuffs; ++i) Named("Pot").Send("CreateSmoke");
  EXPECT_EQ(CountOf("Big") + CountOf("Small"), kPuffs);
  // The product is above zero just when both kinds have appeared. The choice varies between calls,
  // and thirty puffs make a run of one kind very unlikely.
  EXPECT_GT(CountOf("Big") * CountOf("Small"), 0);
  for (const SceneObject* puff : Named("Pot").Children()) {
    // A position that clamping leaves unchanged lies inside the box. The lower corner takes its y
    // from To and the upper one from From, because y grows upwards.
    EXPECT_EQ(glm::clamp(puff->Position(), At(100, 250), At(200, 300)), puff->Position());
  }
}

}  // namespace
}  // namespace oona
