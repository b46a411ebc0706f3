/*
 * Drives the map scene with simulated fingers and altered stage rows, then measures where nodes,
 * marks, Oona and the clouds end up. A test gives StartOnMap its content changes as SQL and the
 * last won stage, sets the Global IDs that the map reads when it opens, and calls EnterMap to load
 * the scene afresh. Positions are compared after a Wait, because scrolling, walking and pulsing
 * take time. MapLayoutTest stands Oona on each of 80 stages and looks for overlapping rectangles.
 */
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/ui/image.h"
#include "meta/map/map_stage_setter.h"
#include "meta/map/oona_setter.h"
#include "support/map_test.h"

namespace oona {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MapViewTest = MapTest;

// Half of the 2560 units of screen height, so a node at this y is vertically centred.
constexpr float kMiddle = 1280;

TEST_F(MapViewTest, TheViewOpensOnTheSelectedStageAndSpringsBackToTheLastWonOne) {
  StartOnMap("", 9);
  Global::selectedStageID = 6;
  EnterMap();
  EXPECT_NEAR(Node(6).Position().y, kMiddle, 1);

  Down({60, 2200});
  Move({60, 2100});
  // The finger stays down 1800 units below its start, at 400 instead of 2200, which pulls the map
  // past its limit. The limit is enforced on release, so node 9 may sit below 980 until Up.
  Move({60, 400});
  Wait(1);
  EXPECT_LT(Node(9).Position().y, kMiddle - 300) << "the finger may look ahead";
  Up();
  Wait(1);
  EXPECT_NEAR(Node(9).Position().y, kMiddle, 1);
}

TEST_F(MapViewTest, SkippedStagesDoNotLeaveTheNextOneOutOfReach) {
  StartOnMap("", 1);
  for (int stage = 2; stage <= 9; ++stage) Box().SetStages_WinToSkip(stage);
  Global::selectedStageID = 9;
  EnterMap();
  TapStage(10);
  EXPECT_EQ(Global::currentGameID, 110);
}

TEST_F(MapViewTest, AMapNoTallerThanTheScreenStaysPut) {
  // Written before StartOnMap so that the scene loads it. The world is as tall as the screen,
  // which leaves nothing to scroll and keeps node 1 at 1280, half of 2560.
  WriteContent("Prefabs/Main/World.yaml", R"({anchor: bottom, pivot: bottom, size: [1920, 2560],
      children: [{use: Prefabs/Main/StageNode, name: "1", at: [0, 1280]}]})");
  StartOnMap();
  EXPECT_NEAR(Node(1).Position().y, kMiddle, 1);
}

TEST_F(MapViewTest, NodesAndTilesWorkOnlyNearTheScreen) {
  StartOnMap("", 12);
  const auto isLoaded = [](int stage) { return Node(stage).Require<MapStageSetter>().GetStageData().has_value(); };
  const auto isDrawn = [](int stage) { return Node(stage).FindDescendant("Board")->Require<Image>().IsEnabled(); };
  EXPECT_FALSE(isLoaded(1) || isDrawn(1) || The<Image>("Tile0").sprite);
  // Each swipe pulls the map up by 1500 units, 4500 in total, which brings stage 1 into reach from
  // far below and sends stage 13 out at the top.
  for (int swipe = 0; swipe < 3; ++swipe) Drag({60, 500}, {60, 2000});
  EXPECT_TRUE(isLoaded(1) && isDrawn(1) && The<Image>("Tile0").sprite);
  EXPECT_FALSE(isDrawn(13));
}

TEST_F(MapViewTest, ANodeShowsWhatItsStageHolds) {
  // The second update overrides stage 4 after the first has given each row a cat. An ' x ' with
  // blanks counts as no cat, so stage 4 has two marks to show in turn.
  StartOnMap(R"(UPDATE NewStage SET Usable = 1, Rescue = 'o', ObjImg = 'Block1';
                UPDATE NewStage SET Ads = 1, Bonus = 1, Rescue = ' x ' WHERE StageID = 4)",
             1);
  const auto isCovered = [](int stage) { return Node(stage).FindDescendant("Block")->IsActive(); };
  EXPECT_THAT(MarksOf(1), IsEmpty());
  EXPECT_THAT(MarksOf(3), ElementsAre("StageCat"));
  EXPECT_THAT((std::vector{isCovered(1), isCovered(2), isCovered(3)}), ElementsAre(false, false, true));
  EXPECT_GT(Node(2).FindDescendant("MarkObj")->WorldBounds().min.y, Named("Oona").Position().y + 290);

  for (const char* shown : {"StageAds", "StageBonus", "StageAds"}) {
    Wait(1.6F);
    EXPECT_THAT(MarksOf(4), ElementsAre(shown));
  }
  // The mark that is left was hidden just then.
  Node(4).Require<MapStageSetter>().RemoveAds();
  // StageAds was showing when it was removed, so StageBonus has to be switched on again rather
  // than stay hidden.
  Wait(1.6F);
  EXPECT_THAT(MarksOf(4), ElementsAre("StageBonus"));
}

TEST_F(MapViewTest, TheBonusStageAtTheEndStrandsNeitherOonaNorTheView) {
  // Stage 13 exists already, hence REPLACE. The parent is min(id - 1, 78), so the bonus stage 79
  // and the unusable stage 80 both follow 78: id 80 gives min(79, 78) = 78. Clearing 78 or 79
  // therefore leaves her no ordinary stage to walk to, and she stays where she is.
  StartOnMap(R"(WITH RECURSIVE chain (id) AS (SELECT 13 UNION ALL SELECT id + 1 FROM chain WHERE id < 80)
                REPLACE INTO NewStage (StageID, Parent, FixedGame, Bonus, Usable)
                SELECT id, min(id - 1, 78), 201, id = 79, id < 80 FROM chain)",
             77);
  for (const int stage : {78, 79}) {
    TapStage(stage);
    ASSERT_EQ(SceneName(), "Game") << stage;
    ReturnFromClear(stage);
    EXPECT_EQ(OonaStage(), stage);
  }
  TapStage(80);
  EXPECT_THAT(OpenPopups(), ElementsAre("ComingSoonPop"));
}

TEST_F(MapViewTest, OonaStandsOnTheNodeSheWalksToOrIsPutOn) {
  StartOnMap("", 5);
  const auto isOn = [](int stage) { return glm::length(Named("Oona").Position() - Node(stage).Position()) < 0.01F; };
  ReturnFromClear(6);
  EXPECT_TRUE(isOn(7)) << "at the end of her walk";
  EnterMap();
  EXPECT_TRUE(isOn(7)) << "put there";
}

// Every stage holds a cat, and either none or every one is covered, which lifts its marks.
class MapLayoutTest : public MapTest, public testing::WithParamInterface<const char*> {
 protected:
  /// Her figure as high as her cheer lifts her, and the marks over her as large as their pulse makes them.
  static std::vector<Rect> OonaAndHerMarks(int stage) {
    const SceneObject& body = *Named("Oona").FindDescendant("Body");
    Rect figure = body.WorldBounds();
    figure.max.y += 60 * body.WorldScale().y;
    std::vector<Rect> seen{figure};
    for (const Rect& mark : MarksAt(stage)) seen.push_back(mark);
    return seen;
  }
  /// Its number and its marks, each at its largest.
  static std::vector<Rect> NumberAndMarks(int stage) {
    std::vector<Rect> seen{Node(stage).FindDescendant("Number")->WorldBounds()};
    for (const Rect& mark : MarksAt(stage)) seen.push_back(mark);
    return seen;
  }

 private:
  static std::vector<Rect> MarksAt(int stage) {
    std::vector<Rect> seen;
    for (const SceneObject* mark : Node(stage).FindDescendant("Marks")->Children()) {
      const Vec2 pivot = mark->Position();
      // Brings a mark caught anywhere in its pulse to scale 1.2. At scale 1 a corner 100 from the
      // pivot moves to 120; at 1.2 it stays. The scale must not be zero.
      const float grow = 1.2F / mark->Scale().x;
      const Rect bounds = mark->WorldBounds();
      seen.push_back({pivot + (bounds.min - pivot) * grow, pivot + (bounds.max - pivot) * grow});
    }
    return seen;
  }
};

TEST_P(MapLayoutTest, OonaHidesTheNumberOfNoNodeWhereverSheStands) {
  StartOnMap(fmt::format(R"(WITH RECURSIVE chain (id) AS (SELECT 14 UNION ALL SELECT id + 1 FROM chain WHERE id < 80)
                            INSERT INTO NewStage (StageID, Parent, FixedGame) SELECT id, id - 1, 201 FROM chain;
                            UPDATE NewStage SET Usable = 1, Rescue = 'o', ObjImg = '{}')",
                         GetParam()));
  // Skipped, so that the view may go anywhere and every stage keeps its mark.
  for (int stage = 1; stage < 80; ++stage) Box().SetStages_WinToSkip(stage);
  // The nodes near the screen load; those that can come near her are no further than two stages away.
  constexpr int kReach = 2;
  // Windows of five stages: middle runs 3, 8, 13 up to 78, covering 1 to 5, 6 to 10 and finally 76
  // to 80, so each stage is stood on once.
  for (int middle = 1 + kReach; middle - kReach <= 80; middle += 2 * kReach + 1) {
    Global::selectedStageID = middle;
    EnterMap();
    const int first = std::max(middle - kReach, 1);
    const int last = std::min(middle + kReach, 80);
    for (int stage = first; stage <= last; ++stage) {
      ASSERT_THAT(MarksOf(stage), testing::Contains("StageCat")) << stage;
      Global::currentStageID = stage;
      if (stage > first) Node(stage - 1).Require<MapStageSetter>().RefreshUI(false);
      Named("Oona").Require<OonaSetter>().RefresfPos(&Node(stage));
      Wait(0.1F);
      const std::vector<Rect> hers = OonaAndHerMarks(stage);
      for (int other = std::max(first - kReach, 1); other <= std::min(last + kReach, 80); ++other) {
        if (other == stage) continue;
        const std::vector<Rect> its = NumberAndMarks(other);
        // Without this check a missing mark would let the overlap test pass with nothing to
        // compare.
        ASSERT_EQ(its.size(), 2) << other << " has its mark";
        for (const Rect& thing : its) {
          for (const Rect& hiding : hers)
            EXPECT_FALSE(hiding.Overlaps(thing)) << "on " << stage << " she hides " << other;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Covered, MapLayoutTest, testing::Values("x", "Block1"));

TEST_F(MapViewTest, TheCloudsDriftAndWrapWithoutLeavingAGap) {
  StartOnMap();
  const float before = Named("Front").Position().x;
  Step();
  EXPECT_LT(Named("Front").Position().x, before);
  Wait(70);
  // After the long drift the right edge must still lie beyond 1920, the width of the screen, or a
  // gap would show there.
  EXPECT_GT(Named("Front").WorldBounds().max.x, 1920);
  EXPECT_NEAR(Named("Clouds").Position().y, 2560, 0.1);
}

}  // namespace
}  // namespace oona
