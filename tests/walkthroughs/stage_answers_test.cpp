// Stages where a touch that matters once gave no answer that a player could see.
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

}  // namespace
}  // namespace oona
