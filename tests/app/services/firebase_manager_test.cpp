/*
 * Follows analytics from the availability check to the logged events. Init starts a check whose
 * answer may come from any thread, and the answer is acted on later in the frame loop.
 * AnalyticsTest therefore steps twice before it reads the events, and only a successful check
 * opens the way for logging.
 */
#include "app/services/firebase_manager.h"

#include <thread>

#include "support/game_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AnalyticsTest : public ColdGameTest {
 protected:
  static FirebaseManager& Analytics() { return FirebaseManager::Instance(); }

  std::vector<std::string> EventsAfterAMoment() const {
    Step(2);
    return TakeAnalytics();
  }
};

TEST_F(AnalyticsTest, AnAnswerFromAnotherThreadIsActedOnOnceAndInTheFrameLoop) {
  std::vector<std::function<void(std::string)>> checks;
  // Keeps the continuation, so that the test chooses when and on which thread the check is
  // answered.
  host->analytics.takeOverCheck = [&](auto continuation) { checks.push_back(continuation); };
  Analytics().Init("Normal", true, false);
  // With a check still open, this Init starts no second one and does not replace the first one's
  // arguments: a sign-up is logged below, not a login. The GameFail event is dropped, not queued.
  Analytics().Init("Normal", false, false);
  Analytics().GameFail("dropped");
  EXPECT_THAT(EventsAfterAMoment(), IsEmpty());
  ASSERT_EQ(checks.size(), 1U);

  std::thread(checks[0], "available").join();
  // The answering thread has finished, yet nothing is logged until the loop steps.
  EXPECT_THAT(TakeAnalytics(), IsEmpty());
  EXPECT_THAT(EventsAfterAMoment(), ElementsAre("sign_up_method(Normal)"));

  Analytics().Init("Normal", false, false);
  std::thread(checks[0], "available").join();
  EXPECT_THAT(EventsAfterAMoment(), IsEmpty());

  Relaunch();
  checks[0]("available");  // Late, for an engine that is gone.
}

TEST_F(AnalyticsTest, AFailedCheckIsTriedAgainByTheNextScene) {
  host->analytics.status = "outdated";
  Analytics().Init("Normal", false, false);
  EXPECT_THAT(EventsAfterAMoment(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("outdated")));

  host->analytics.status = "available";
  // A failed check leaves the manager ready to check again, whereas after a success another Init
  // logs nothing.
  Analytics().Init("Normal", false, false);
  EXPECT_THAT(EventsAfterAMoment(), ElementsAre("login"));
}

TEST_F(AnalyticsTest, CatfoodSpentOnABonusGameIsLoggedUnlessAnalyticsIsOff) {
  Boot();
  Analytics().RoulettePlay(false);
  Analytics().RoulettePlay(true);
  Global::isFirebaseSkip = true;
  Analytics().RoulettePlay(true);
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre("RoulettePlay(1)", "RoulettePlay(1)", "spend_virtual_currency(Roulette, Catfood, -1)"));
}

}  // namespace
}  // namespace oona
