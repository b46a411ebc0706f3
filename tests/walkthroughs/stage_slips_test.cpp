// Small things that a first player tripped over: a prop left in the air, a shadow that climbed, two
// figures on top of each other, a burst that could not be seen, a petal that looked like dirt.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "support/play_test.h"

namespace oona {
namespace {

float ImageAlpha(std::string_view name, std::string_view child = {}) {
  const SceneObject* found = World::Get().Top().FindDescendant(name);
  if (found && !child.empty()) found = found->FindDescendant(child);
  return found ? found->Require<Image>().color.a : -1;
}

// Let go over the bowl, however the finger brought it, the bell drops to the floor at once and rings
// there: it does not hang in the air beside the bowl.
TEST_F(PlayTest, TheRungBellIsSetDownOnTheFloorByTheBowl) {
  for (const char* carry :
       {"drag ItemBell Bowl",
        "down 0 ItemBell\n wait 0.3\n move 0 ItemBell+0,200\n wait 0.3\n move 0 Bowl+0,300\n wait 0.3"
        "\n move 0 Bowl+0,150\n wait 0.3\n up 0"}) {
    SCOPED_TRACE(carry);
    Play("game 53");
    if (!SeeAll("QuizPop").empty()) Play("talk");  // the opening talk comes only the first time
    Play("hold Frog 1.2\n until active ItemBell\n wait 0.5");
    Play(carry);
    const Rect bowl = SeeOne("Bowl/Body").rect;
    int inTheAir = 0;
    for (int step = 0; step < 26; ++step) {
      Play("wait 0.05");
      if (SeeOne("Ringing").rect.min.y > bowl.min.y + 60) ++inTheAir;
    }
    EXPECT_LE(inTheAir, 6);
    const Rect bell = SeeOne("Ringing").rect;
    EXPECT_NEAR(bell.min.y, bowl.min.y, 60);
    EXPECT_LT(std::abs(bell.Center().x - bowl.Center().x), 300);
    EXPECT_TRUE(SeeOne("BellShadow").rect.Contains({bell.Center().x, bell.min.y}));
    Play("clears");
  }
}

// The match that lit a candle goes out and tips over out of its box to lie beside it, however the finger
// carried it there: it is never seen up in the air above the box. Let go anywhere else, it is back in
// its box unlit.
TEST_F(PlayTest, TheBurntMatchTipsOutOfItsBoxAndLiesBesideIt) {
  Play("game 46\n talk");
  const Rect box = SeeOne("Matchbox").rect;
  const Rect standing = SeeOne("Match").rect;
  Play("down 0 Match\n wait 0.3\n move 0 Match+0,200\n wait 0.3\n move 0 Oona\n wait 0.3\n up 0");
  EXPECT_EQ(SeeOne("Match").rect.Center(), standing.Center());
  Play("wait 0.5\n expect sprite Game/46/Match on Match");
  // It stands in the box, behind its front, and not before it.
  const auto all = SeeAll();
  const auto drawn = [&](const char* name) {
    return std::ranges::find_if(all, [&](const Seen& seen) { return seen.IsCalled(name); });
  };
  EXPECT_LT(drawn("Game46/Match"), drawn("Game46/Matchbox"));

  struct Carry {
    const char* moves;
    const char* ending;
  };
  const Carry carries[] = {
      {"drag Match Candle1", "fails HateCandle\n retry"},
      {"down 0 Match\n wait 0.3\n move 0 Match+0,200\n wait 0.3\n move 0 Candle2+0,150\n wait 0.3\n move 0 Candle2"
       "\n wait 0.3\n up 0",
       "clears"},
  };
  for (const Carry& carry : carries) {
    SCOPED_TRACE(carry.moves);
    Play(carry.moves);
    int inTheAir = 0;
    for (int step = 0; step < 30; ++step) {
      Play("wait 0.05");
      const Rect match = SeeOne("Match").rect;
      if (!match.Overlaps(box) && match.min.y > box.min.y) ++inTheAir;
    }
    EXPECT_EQ(inTheAir, 0);
    const Rect lying = SeeOne("Match").rect;
    EXPECT_GT(lying.Size().x, lying.Size().y * 1.3F);
    EXPECT_LE(lying.max.x, box.min.x);
    EXPECT_LE(lying.min.y, box.min.y);
    Play(carry.ending);
  }
}

TEST_F(PlayTest, TheGuardPeeksOutFromTheTreeBesideTheMonsterNotOverIt) {
  Play("game 61\n talk\n tap Tree+0,150\n wait 0.5\n expect active TreeAlert");
  EXPECT_LT(SeeOne("Ambush/Body").rect.Center().x, SeeOne("Monster").rect.min.x);
  Play("until no active Ambush\n tap Tree+0,150\n fails FoundGuard");
}

TEST_F(PlayTest, TheCatClimbingTheLadderLeavesItsShadowOnTheGround) {
  Play("game 26\n talk\n tap Lens\n tap Towel\n wait 1\n drag ItemLens @20,460");
  const Rect sitting = SeeOne("Cat/Body").rect;
  ASSERT_FLOAT_EQ(ImageAlpha("Cat", "GroundShadow"), 1);
  float highest = 0;
  float shadowWhileUp = 0;
  for (int i = 0; i < 30; ++i) {
    Play("wait 0.1");
    const float up = SeeOne("Cat/Body").rect.min.y - sitting.min.y;
    if (up < 800) continue;  // well up the ladder, whose foot is further back
    highest = std::max(highest, up);
    shadowWhileUp = std::max(shadowWhileUp, ImageAlpha("Cat", "GroundShadow"));
  }
  EXPECT_LT(shadowWhileUp, 0.05);
  EXPECT_GT(highest, 1000);
  Play("clears");
}

TEST_F(PlayTest, TheBalloonBurstsWhereItHung) {
  Play("game 71\n talk\n hold Turtle 3.8");
  const Vec2 balloon = SeeOne("Balloon").rect.Center();
  Play("tap Balloon\n wait 0.1");
  const auto all = SeeAll();
  EXPECT_TRUE(std::ranges::any_of(all, [&](const Seen& seen) {
    return seen.sprite && seen.sprite->ends_with("Effects/Burst") && seen.rect.Contains(balloon);
  }));
  Play("clears");
}

TEST_F(PlayTest, APetalOnTheTurtlesShellIsNeverHalfFaded) {
  Play("game 71\n talk\n hold Turtle 3.8");
  const Rect shell = SeeOne("Turtle/Shell").rect;
  int landed = 0;
  float faintest = 1;
  for (int i = 0; i < 70; ++i) {
    Play("wait 0.05");
    for (const char* petal : {"Petal", "Second", "Third"}) {
      const auto seen = SeeAll(petal);
      if (seen.empty() || !seen.front().rect.Overlaps(shell)) continue;
      ++landed;
      faintest = std::min(faintest, ImageAlpha(petal));
    }
  }
  EXPECT_FLOAT_EQ(faintest, 1);
  EXPECT_GT(landed, 10);
  Play("tap Balloon\n clears");
}

// The sneeze blows the ace out from behind the imp's wing, and it is seen to drop among the cards: from
// the tickle until the cards are up, an ace is always in sight, and it comes down over the table.
TEST_F(PlayTest, TheSneezedAceIsSeenToDropAmongTheCards) {
  Play("game 30\n talk");
  float top = 0;
  for (const Seen& seen : SeeAll()) {
    if (seen.path.find("/Cards/") != std::string::npos) top = std::max(top, seen.rect.max.y);
  }
  const auto isAce = [](const Seen& seen) { return seen.sprite && seen.sprite->ends_with("Game/30/Clover_1"); };
  Play("drag Feather Imp");
  int gaps = 0;
  bool overTable = false;
  bool dealt = false;
  for (int step = 0; step < 50 && !dealt; ++step) {
    Play("wait 0.05");
    const auto all = SeeAll();
    if (!std::ranges::any_of(all, isAce)) ++gaps;
    for (const Seen& seen : all) {
      if (!isAce(seen)) continue;
      if (seen.path.find("/Cards/") != std::string::npos) {
        dealt = seen.rect.Size().x > 100;
      } else if (seen.rect.Center().y < top) {
        overTable = true;
      }
    }
  }
  EXPECT_TRUE(dealt);
  EXPECT_EQ(gaps, 0);
  EXPECT_TRUE(overTable);
  Play("tap Clover_1\n clears");
}

// A petal is never seen hanging over the tiled wall: above the water it is always on its way down, and
// most of the time it is seen floating on the water where it landed.
TEST_F(PlayTest, EveryPetalIsFallingIntoTheWaterOrFloatingOnIt) {
  Play("game 71\n talk");
  const float waterLine = SeeOne("Water").rect.max.y;
  std::map<std::string, float> above;
  int inAir = 0;
  int onWater = 0;
  for (int i = 0; i < 120; ++i) {
    Play("wait 0.05");
    for (const char* petal : {"Petal", "Second", "Third"}) {
      const auto seen = SeeAll(petal);
      if (seen.empty() || ImageAlpha(petal) <= 0 || seen.front().rect.Size().x < 10) {
        above.erase(petal);
        continue;
      }
      const float y = seen.front().rect.Center().y;
      if (above.contains(petal)) {
        EXPECT_LT(y, above[petal] - 10) << petal << " hangs in the air";
      }
      if (y > waterLine) {
        above[petal] = y;
        ++inAir;
      } else {
        above.erase(petal);
        ++onWater;
      }
    }
  }
  EXPECT_LT(inAir * 4, onWater);
}

// The claw must be seen to carry the cat: it holds it all the way up and across, the cat never shrinks
// away in mid-air, and the cat that lands on the floor comes out of the machine's prize door.
TEST_F(PlayTest, TheClawCarriesTheCatToTheChuteAndItComesOutOfThePrizeDoor) {
  Play("game 10\n talk");
  const Rect seat = SeeOne("Machine/Cat").rect;
  const Rect machine = SeeOne("Machine").rect;
  Play("drag Sun Machine");
  int held = 0;
  float furthest = seat.Center().x;
  float narrowest = seat.Size().x;
  std::optional<Rect> out;
  for (int step = 0; step < 70 && !out; ++step) {
    Play("wait 0.05");
    const Rect cat = SeeOne("Machine/Cat").rect;
    if (ImageAlpha("Machine/Cat") > 0) narrowest = std::min(narrowest, cat.Size().x);
    // Up in the air, and held at the head by the claw.
    const auto all = SeeAll();
    const auto claw = std::ranges::find_if(
        all, [](const Seen& seen) { return seen.sprite && seen.sprite->find("Game/10/Claw") != std::string::npos; });
    ASSERT_NE(claw, all.end());
    if (cat.min.y > seat.min.y + 60 && claw->rect.Overlaps(cat) && claw->rect.max.y > cat.Center().y) {
      ++held;
      furthest = std::min(furthest, cat.Center().x);
    }
    if (!SeeAll("Prize").empty()) out = SeeOne("Prize").rect;
  }
  EXPECT_GT(held, 10);
  EXPECT_LT(furthest, seat.Center().x - 150);
  EXPECT_GT(narrowest, seat.Size().x * 0.9F);
  ASSERT_TRUE(out);
  EXPECT_TRUE(machine.Contains(out->Center()));
  EXPECT_LT(out->Center().y, machine.Center().y);
  Play("clears");
}

// Each smell cloud in the kitchen rises from what gives it off; the stew's, too, is seen only over its pot.
TEST_F(PlayTest, EverySmellCloudInTheKitchenHasASource) {
  Play("game 76\n talk");
  const Rect sources[] = {SeeOne("Pot").rect, SeeOne("Cheese").rect, SeeOne("Socks").rect};
  int seen = 0;
  for (const char* smell : {"Steam", "StewSmell", "CheeseSmell", "SockSmell"}) {
    if (ImageAlpha(smell) <= 0) continue;
    ++seen;
    const Rect cloud = SeeOne(smell).rect;
    EXPECT_TRUE(std::ranges::any_of(sources, [&](const Rect& source) { return source.Overlaps(cloud); })) << smell;
  }
  EXPECT_EQ(seen, 3);
}

}  // namespace
}  // namespace oona
