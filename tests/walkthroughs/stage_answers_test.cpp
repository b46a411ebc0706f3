// Stages where a touch on something that matters once went unanswered, or a talk led nowhere.
#include "support/play_test.h"

namespace oona {
namespace {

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
