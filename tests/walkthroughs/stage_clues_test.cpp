// Stages whose picture once told a player something other than what the puzzle means.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "support/play_test.h"

namespace oona {
namespace {

/// The most puffs seen at once over `seconds`, looking every tenth of one.
std::size_t MostPuffs(PlayTest& test, float seconds) {
  std::size_t most = 0;
  for (float t = 0; t < seconds; t += 0.1F) {
    test.Play("wait 0.1");
    most = std::max(most, SeeAll("Smoke/Puff").size());
  }
  return most;
}

// The chart beside the grill shows one puff for a steak half done and three for one done: the grill
// must show as many, or a player who counts them rings the cook too soon.
TEST_F(PlayTest, TheGrillSmokesAsManyPuffsAsTheChartShows) {
  Play("game 7\n talk\n drag RawMeat Grill\n wait 3.5");
  EXPECT_EQ(MostPuffs(*this, 4), 1U);
  Play("wait 1");
  EXPECT_EQ(MostPuffs(*this, 2), 3U);

  // What the dozing cook mumbles stays readable through the smoke.
  Play("tap Cook\n wait 0.3");
  const auto all = SeeAll();
  const auto mumble = std::ranges::find_if(all, [](const Seen& seen) { return seen.IsCalled("Mumble"); });
  const auto puff = std::ranges::find_if(all, [](const Seen& seen) { return seen.IsCalled("Smoke/Puff"); });
  ASSERT_NE(puff, all.end());
  EXPECT_GT(mumble, puff);
}

float Luminance(Rgba colour) { return 0.299F * colour.r + 0.587F * colour.g + 0.114F * colour.b; }

// The smoke is grey like the chart's, yet it must not melt into the grey town behind the grill: the heart
// of every puff that is not fading is well darker or lighter than the backdrop just beside it.
TEST_F(PlayTest, TheGrillsGreySmokeStandsOutAgainstTheTownBehindIt) {
  Play("game 7\n talk\n drag RawMeat Grill\n wait 3.5");
  const SceneObject& smoke = *World::Get().Top().FindDescendant("Smoke");
  int looked = 0;
  float faintest = 255;
  for (int step = 0; step < 40; ++step) {
    Play("wait 0.1");
    const Bitmap frame = Game().Host().Capture();
    const float scale = static_cast<float>(frame.size.x) / Screen::Size().x;
    const auto brightness = [&](Vec2 point) {
      const int x = std::clamp(static_cast<int>(point.x * scale), 0, frame.size.x - 1);
      const int y = std::clamp(static_cast<int>((Screen::Size().y - point.y) * scale), 0, frame.size.y - 1);
      return Luminance(frame.At(x, y));
    };
    for (const SceneObject* puff : smoke.Children()) {
      if (!puff->IsActive() || puff->Require<Image>().color.a < 1) continue;
      const Rect rect = puff->WorldBounds();
      const Vec2 beside{rect.Size().x / 2 + 25, 0};
      const float backdrop = (brightness(rect.Center() - beside) + brightness(rect.Center() + beside)) / 2;
      faintest = std::min(faintest, std::abs(brightness(rect.Center()) - backdrop));
      ++looked;
    }
  }
  EXPECT_GT(looked, 10);
  EXPECT_GT(faintest, 30);
}

// The steak cooks under the lid and its smoke is grey: the chart draws it so, and not a steak in
// white steam. Over the half-done lid one puff, over the done one three, as the grill shows them.
TEST_F(PlayTest, TheChartDrawsTheShutLidAndTheGrillsOwnSmoke) {
  Play("game 7\n talk");
  const Rect chart = SeeOne("Chart").rect;
  std::vector<Rect> lids;
  std::vector<Rect> puffs;
  for (const Seen& seen : SeeAll()) {
    if (!seen.sprite || !chart.Contains(seen.rect.Center())) continue;
    if (seen.sprite->ends_with("Game/7/Lid")) lids.push_back(seen.rect);
    if (seen.sprite->ends_with("Game/7/Puff1") || seen.sprite->ends_with("Game/7/Puff2")) puffs.push_back(seen.rect);
  }
  ASSERT_EQ(lids.size(), 3U);
  std::ranges::sort(lids, {}, [](const Rect& lid) { return lid.min.x; });
  std::vector<int> over(3, 0);
  for (const Rect& puff : puffs) {
    for (std::size_t i = 0; i < lids.size(); ++i) {
      if (puff.min.y > lids[i].min.y && puff.Center().x > lids[i].min.x && puff.Center().x < lids[i].max.x) ++over[i];
    }
  }
  EXPECT_THAT(over, ::testing::ElementsAre(0, 1, 3));
}

// Nothing but the puzzle said that the barrel turns: the paw prints now go on behind it, and a rut
// in the sand runs round its foot.
TEST_F(PlayTest, ThePawPrintsGoBehindTheBarrelThatStandsInARut) {
  Play("game 57\n talk");
  const Rect barrel = SeeOne("Barrel").rect;
  const auto all = SeeAll();
  const auto barrelAt = std::ranges::find_if(
      all, [](const Seen& seen) { return seen.IsCalled("/GameScene/Canvas/GameParent/Game57/Barrel"); });
  ASSERT_NE(barrelAt, all.end());
  const auto behind = std::ranges::count_if(all.begin(), barrelAt, [&](const Seen& seen) {
    return seen.sprite && seen.sprite->ends_with("UI/Paw") && seen.rect.Overlaps(barrel);
  });
  EXPECT_GE(behind, 1);
  const Rect rut = SeeOne("Groove").rect;
  EXPECT_LT(rut.min.x, barrel.min.x);
  EXPECT_GT(rut.max.x, barrel.max.x);
  EXPECT_LT(rut.min.y, barrel.min.y);
}

// The tail that sticks out of the barrel is the sign of the cat inside: it turns with the barrel, and so
// sticks out on the other side when the back is shown, and goes with the cat when it climbs out.
TEST_F(PlayTest, TheCatsTailSticksOutOfTheBarrelWhicheverWayItFaces) {
  Play("game 57\n talk");
  const float middle = SeeOne("Barrel").rect.Center().x;
  EXPECT_GT(SeeOne("Tail").rect.Center().x, middle + 150);
  Play("drag Barrel-200,0 Barrel+200,0\n wait 0.6\n expect active Flap");
  EXPECT_LT(SeeOne("Tail").rect.Center().x, middle - 150);
  Play("drag Barrel-200,0 Barrel+200,0\n wait 0.6\n expect no active Flap");
  EXPECT_GT(SeeOne("Tail").rect.Center().x, middle + 150);
  Play("drag Barrel-200,0 Barrel+200,0\n wait 0.6\n tap Flap\n wait 0.1\n expect no active Tail\n clears");
}

// Oona's opening words once sent players to make shade first, which only keeps the tortoise going: they
// point at what it dreams of instead.
TEST_F(PlayTest, OonasOpeningWordsInTheRacePointAtTheDreamNotAtShade) {
  Play("game 23\n wait 1\n tap 720,600\n until text 꿈을\n expect no text 그늘");
}

// The cat on the fridge wears no scarf: the imp teases it for its fur.
TEST_F(PlayTest, TheImpTeasesTheCatOnTheFridgeForWhatItWears) {
  Play("game 28\n until text 털북숭이\n expect no text 목도리");
}

// The goal lines of the opening talk say one try the same way in every stage, and a stage that counts
// shakes does not speak of touches.
TEST_F(PlayTest, EveryGoalLineSaysASingleTryAsOnceAndCountsWhatTheStageCounts) {
  for (int game = 1; game <= 79; ++game) {
    SCOPED_TRACE(fmt::format("game {}", game));
    Play("game {}", game);
    std::vector<std::string> goals;
    for (const Seen& seen : SeeAll("Challenges/Challenge/Count")) goals.push_back(seen.text.value_or(""));
    ASSERT_FALSE(goals.empty());
    for (const std::string& goal : goals) {
      EXPECT_EQ(goal.find("1번"), std::string::npos) << goal;
      if (game == 48) {
        EXPECT_EQ(goal.find("터치"), std::string::npos) << goal;
      }
    }
  }
}

}  // namespace
}  // namespace oona
