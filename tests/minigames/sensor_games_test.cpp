/*
 * Plays the games that listen to the microphone, the motion sensor or the volume keys, and checks
 * which input counts at which moment. Some cases refuse the permission first, so that shaking has
 * to do the work of blowing. Others send input while the quiz is still open, which the command
 * talk closes. What the player would have to count or look up, such as candles or the face of a
 * die, is read from the screen.
 */
#include "support/play_test.h"

namespace oona {
namespace {

class SensorGameTest : public PlayTest {
 protected:
  void EnterWithoutMicrophone(int id) {
    // Has to be set before the game is entered, so that the refusal is already in force when the
    // stage starts.
    Game().Host().system.grantsPermissions = false;
    Play("game {}\n talk", id);
  }

  static size_t CountCandles() { return SeeAll("Candles/Candle").size(); }
  static bool ShowsSix(std::string_view die) { return SeeOne(die).sprite->ends_with("Face6"); }
};

TEST_F(SensorGameTest, TheCampfireIsShakenAlightWithoutTheMicrophone) {
  EnterWithoutMicrophone(42);
  // Blowing must leave the ember as it is. One shake is too few for a blaze, and the third clears.
  Play("blow 1\n expect active Ember\n shake\n expect no active Blaze\n shake\n shake\n clears");
}

TEST_F(SensorGameTest, TheGhostIsShakenOffWithoutTheMicrophone) {
  EnterWithoutMicrophone(52);
  Play("blow 1\n expect no active GhostOff\n shake\n clears");
}

TEST_F(SensorGameTest, TheCandlesAreShakenOutWithoutTheMicrophone) {
  EnterWithoutMicrophone(51);
  Play("blow 1\n expect sprite CandleOn\n shake\n expect no sprite CandleOn");
  // Dragging the candles down uncovers those behind them. The loop runs over a list taken
  // beforehand, and the age is counted afresh once all of them have moved.
  for (const Seen& candle : SeeAll("Candles/Candle")) {
    Play("drag {},{} @0,700 0.1", candle.rect.Center().x, candle.rect.Center().y);
  }
  Play("tap Age\n type {}\n key enter\n clears", CountCandles());
}

TEST_F(SensorGameTest, NeitherABlowUnderTheQuizNorAShakeCountsWithTheMicrophone) {
  // The blow comes before talk and the shake after it. Neither may change the ember: the first is
  // too early, the second is no substitute while the microphone works.
  Play("game 42\n blow 1\n talk\n shake\n expect active Ember");
}

TEST_F(SensorGameTest, AGuessedAgeIsWrongWhileCandlesBurnOrHideOthers) {
  Play("game 51\n talk");
  // The count is taken before the commands run, with the candles still burning. The next line
  // repeats the guess with the flames out but the hidden candles still covered.
  Play("tap Age\n type {}\n tap Answer\n fails WrongAge\n retry\n blow 0.3", CountCandles());
  Play("tap Age\n type {}\n tap Answer\n fails WrongAge", CountCandles());
}

TEST_F(SensorGameTest, ACandleFollowsOnlyTheLastFingerOnIt) {
  Play("game 51\n talk\n blow 0.3");
  const auto topmost = [] { return SeeAll("Candles/Candle").back().rect.Center(); };
  const Vec2 place = topmost();
  // Both fingers press the same spot, so the candle belongs to finger 2 and must ignore the move
  // of finger 1.
  Play("down 1 {0},{1}\n down 2 {0},{1}\n move 1 @0,700", place.x, place.y);
  EXPECT_EQ(topmost(), place);
}

TEST_F(SensorGameTest, OnlyASteadyFingerOnTheSixHoldsADie) {
  Play("game 48\n talk");
  Play("down 0 {}\n shake\n up 0\n wait 1\n expect text 3", ShowsSix("LeftDie") ? "RightDie" : "LeftDie");
  // Exactly one die shows a six, so the next line can tell which one to hold.
  ASSERT_NE(ShowsSix("LeftDie"), ShowsSix("RightDie"));
  // The finger slides 300 off the die before the shake, which must not count as holding it.
  Play("down 0 {0}\n move 0 {0}+0,300\n shake\n up 0\n wait 1", ShowsSix("LeftDie") ? "LeftDie" : "RightDie");
  ASSERT_NE(ShowsSix("LeftDie"), ShowsSix("RightDie"));
  Play("down 0 {}\n shake\n up 0\n expect text 2\n clears", ShowsSix("LeftDie") ? "LeftDie" : "RightDie");
}

TEST_F(SensorGameTest, TheMouseRunsTenTimesSlowerUphillAndStartsAgain) {
  Play("game 40\n talk\n tilt -1 0 0\n until active ClearChecker\n wait 0.5");
  const auto mouse = [] { return SeeOne("Mouse").rect.Center(); };
  // Waits up to five seconds for the mouse to get to the left of 500, so that the measurement
  // falls on the slope.
  for (int i = 0; i < 50 && mouse().x > 500; ++i) Play("wait 0.1");
  const Vec2 before = mouse();
  Play("wait 0.5");
  // Half a second is 30 steps, and at 4.6 a step the mouse covers 138.
  EXPECT_NEAR(glm::distance(before, mouse()), 30 * 4.6F, 1);
}

TEST_F(SensorGameTest, AnUpturnedPhoneWaitsForTheQuizToClose) {
  // The phone is turned over during the quiz and not again afterwards. The amount must stay at
  // 100ml until talk, and the tilt still in force then has to clear the game.
  Play("game 43\n tilt 0 1 0\n wait 1\n expect text 100ml on Amount1\n talk\n clears");
}

TEST_F(SensorGameTest, VolumePressesBetweenTwoChecksCountAsOne) {
  // Both presses fall before the next check, so the noise moves on by one, from the radio to the
  // trumpet.
  Play("game 45\n key volume-down\n key volume-down\n wait 0.5\n expect active RadioNoise\n talk\n wait 0.5");
  Play("expect no active RadioNoise\n expect active TrumpetNoise");
}

}  // namespace
}  // namespace oona
