// Stages where a touch on something that matters once went unanswered, or a talk led nowhere.
#include <string>

#include "support/play_test.h"

namespace oona {
namespace {

float Squashed(const Seen& seen) { return seen.rect.Size().x / seen.rect.Size().y; }

TEST_F(PlayTest, TheSunInTheShopWindowGivesUnderAFinger) {
  Play("game 10\n talk");
  EXPECT_NEAR(Squashed(SeeOne("Sun/Decor")), 1, 0.01);
  Play("tap Sun\n wait 0.08");
  EXPECT_GT(Squashed(SeeOne("Sun/Decor")), 1.2);
}

TEST_F(PlayTest, ANudgedCampervanRollsOnItsWheels) {
  Play("game 60\n talk");
  for (const char* floor : {"Floor1", "Floor2"}) {
    const std::string wheel = std::string(floor) + "/Van/BackWheel";
    // Upright at rest: 140 wide, in a stack drawn at 0.9.
    EXPECT_NEAR(SeeOne(wheel).rect.Size().x, 126, 1) << floor;
    Play("tap {}/Van/Cabin\n wait 0.2", floor);
    EXPECT_GT(SeeOne(wheel).rect.Size().x, 153) << floor;
    Play("wait 0.5");
  }
}

TEST_F(PlayTest, TheDizzyImpSpeaksOfTheStarsHeSeesAndATappedStarTwinkles) {
  Play("game 32\n wait 1\n tap 720,600\n until text 빙글빙글\n tap 720,600\n until no active QuizPop");
  const float before = SeeOne("Star1").rect.Size().x;
  Play("tap Star1\n wait 0.12");
  EXPECT_GT(SeeOne("Star1").rect.Size().x, before * 1.2F);
}

TEST_F(PlayTest, TheImpOwnsThatTheShopCalendarIsOldInsteadOfPromisingAMarkedDay) {
  Play("game 64\n wait 1\n tap 720,600\n until text 거미줄\n expect no text 동그라미");
}

// A stone let go over the water, and not on a fish, splashes where it fell, and a fish close by jumps
// with a start and swims off; only a stone right on a fish throws it to the cat.
TEST_F(PlayTest, AStoneLetGoOnTheWaterSplashesThereAndStartlesAFishCloseBy) {
  Play("game 17\n talk");
  const Vec2 fish = SeeOne("Fish1/Swimmer").rect.Center();
  const Vec2 open = playtest::Locate("@100,-300");  // clear of every fish
  Play("drag Stone2 @100,-300\n wait 0.3");
  EXPECT_TRUE(SeeOne("Plunk2/Rings").rect.Contains(open));
  EXPECT_GT(SeeOne("Plunk2/Rings").rect.Size().x, 200);
  EXPECT_EQ(SeeOne("Fish1/Swimmer").rect.Center(), fish);

  Play("wait 1\n drag Stone3 Fish1+200,40\n wait 0.15");
  EXPECT_GT(SeeOne("Fish1/Fright/Alarm").rect.Size().y, 100);
  Play("expect no active Fish1/Leap\n wait 1.2\n expect no active Fish1/Leap");
  const Vec2 moved = SeeOne("Fish1/Swimmer").rect.Center() - fish;
  EXPECT_GT(moved.x * moved.x + moved.y * moved.y, 50 * 50);
}

// What the imp does with his pebble is the answer: it must be seen to land on a fish in the water and
// throw it up to him.
TEST_F(PlayTest, TheImpsPebbleLandsOnAFishAndThrowsItOutOfTheWater) {
  Play("game 17\n talk");
  const Rect water = SeeOne("Water").rect;
  const Rect imp = SeeOne("Imp").rect;
  bool isSwimming = false;
  bool isHit = false;
  bool isCaught = false;
  // The pebble is on the fish for a tenth of a second.
  for (int step = 0; step < 200; ++step) {
    Play("wait 0.025");
    const Rect fish = SeeOne("ImpFish").rect;
    if (fish.Size().x < 100) continue;
    isSwimming |= water.Contains(fish.Center());
    isHit |= SeeOne("Pebble").rect.Size().x > 50 && SeeOne("Pebble").rect.Overlaps(fish);
    isCaught |= imp.Overlaps(fish);
  }
  EXPECT_TRUE(isSwimming);
  EXPECT_TRUE(isHit);
  EXPECT_TRUE(isCaught);
}

// A packed suitcase cannot be pulled: it strains on its wheels and says why, so that unpacking comes to
// mind. The close button stays where it is while the empty suitcase is pulled away.
TEST_F(PlayTest, APackedSuitcaseStrainsAndItsCloseButtonStaysPut) {
  Play("game 77\n talk\n drag Guitar @-225,-130\n wait 0.5");
  const Rect packed = SeeOne("Suitcase").rect;
  Play("down 0 Suitcase\n wait 0.08");
  EXPECT_GT(SeeOne("Suitcase").rect.Size().x, packed.Size().x + 10);
  Play("move 0 Suitcase+200,0\n move 0 Suitcase+450,0\n up 0\n expect active TooHeavy\n wait 1");
  EXPECT_EQ(SeeOne("Suitcase").rect.Center(), packed.Center());

  Play("drag Guitar Guitar-300,-600\n wait 0.5");
  const Vec2 close = SeeOne("Close").rect.Center();
  Play("down 0 Suitcase\n move 0 Suitcase+200,0\n move 0 Suitcase+450,0\n wait 0.1");
  EXPECT_EQ(SeeOne("Close").rect.Center(), close);
  Play("up 0\n expect no active TooHeavy\n wait 1.5\n expect no active Suitcase");
}

// A cloud laid over another merges with it, even where the finger that holds it is past the other's edge;
// a big cloud made of two once covered the third without an answer.
TEST_F(PlayTest, ACloudLaidOverAnotherMergesWithItWhereverItIsHeld) {
  Play("game 23\n talk");
  // Where they begin, a finger on a cloud's picture takes that cloud and no other drawn over it.
  const char* clouds[] = {"Cloud1", "Cloud2", "Cloud3"};
  for (int later = 1; later < 3; ++later) {
    for (int earlier = 0; earlier < later; ++earlier) {
      const Rect picture = SeeOne(std::string(clouds[earlier]) + "/Puffs").rect;
      EXPECT_FALSE(SeeOne(clouds[later]).rect.Overlaps(picture)) << clouds[later] << " over " << clouds[earlier];
    }
  }
  Play("drag Cloud1 Cloud2\n wait 1\n log\n expect no active Rain");
  Play("drag Cloud2+0,140 Cloud3+0,140\n wait 0.3\n expect event sound \"31. rain2\"\n expect active Rain\n clears");
}

// The bell and the megaphone look tappable: the bell rings, and every call brings only more of his music
// out of his ear. Neither stops him.
TEST_F(PlayTest, TheBellRingsAndACallBringsOnlyMoreOfHisMusic) {
  Play("game 66\n talk");
  EXPECT_GE(SeeOne("Bell").rect.Size().x, 150);
  Play("log\n tap Bell\n wait 0.3\n expect event sound \"25. hint\"\n expect text 따르릉\n expect active Tunes/Low");
  Play("wait 1.5\n expect no active Tunes/Low\n tap Megaphone\n wait 0.3\n expect active Tunes/Low");
  Play("expect no active GroupGood");
}

// The bird on the branch flutters up at a tap: it is light and can be carried.
TEST_F(PlayTest, ATappedBirdFluttersUp) {
  Play("game 74\n talk\n drag Umbrella Oona\n wait 2.5");
  const float perch = SeeOne("Bird").rect.Center().y;
  Play("tap Bird\n wait 0.3");
  EXPECT_GT(SeeOne("Bird").rect.Center().y, perch + 150);
  Play("wait 0.8");
  EXPECT_NEAR(SeeOne("Bird").rect.Center().y, perch, 1);
}

}  // namespace
}  // namespace oona
