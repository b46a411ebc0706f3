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
    EXPECT_NEAR(SeeOne(wheel).rect.Size().x, 140, 1) << floor;
    Play("tap {}/Van/Cabin\n wait 0.2", floor);
    EXPECT_GT(SeeOne(wheel).rect.Size().x, 170) << floor;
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

}  // namespace
}  // namespace oona
