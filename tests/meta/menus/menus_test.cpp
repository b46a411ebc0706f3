/*
 * Opens the menus of the map by name and checks what they store, pay and link to. The host plays
 * the part of ads, clock and vibration, so a test sets an outcome or shifts the time and then
 * reads the journal, the links or the stored values. Each test begins on a map with 5 catfood.
 */
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "support/map_test.h"

namespace oona {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MenusTest : public MapTest {
 protected:
  void SetUp() override { StartOnMap(); }
};

TEST_F(MenusTest, TheShopPaysOnceForAnAdAndThenRestsForFiveMinutes) {
  Press("Shop");
  // The second press follows 0.2 seconds later and must not pay again: 5 becomes 7 and not 9.
  Tap("Buy");
  Wait(0.2F);
  Press("Buy");
  EXPECT_EQ(Catfood(), 7);
  EXPECT_EQ(CatfoodShown(), "7");
  Press("Done");

  // Moves the clock instead of waiting. Three of the five minutes pass, and the few seconds the
  // test itself takes bring the timer from 02:00 to about 01:56; two more minutes end the rest.
  host->clock.start = host->clock.start.AddMinutes(3);
  Press("Catfood");
  EXPECT_FALSE(Named("Buy").IsActive());
  EXPECT_THAT(The<Text>("Timer").text, testing::MatchesRegex("01:5[5-7]"));
  host->clock.start = host->clock.start.AddMinutes(2);
  Wait(0.3F);
  Press("Buy");
  EXPECT_EQ(Catfood(), 9);
}

TEST_F(MenusTest, AnAdThatIsClosedOrFailsCostsNoRestAndPaysNothing) {
  Press("Shop");
  host->ads.outcome = HeadlessAds::Outcome::Close;
  Press("Buy");
  host->ads.outcome = HeadlessAds::Outcome::ShowFail;
  Press("Buy");
  // The topmost popup is listed first.
  EXPECT_THAT(OpenPopups(), ElementsAre("AdsNoticePop", "ShopPop"));
  EXPECT_TRUE(Named("Buy").IsActive());
  EXPECT_EQ(Catfood(), 5);
}

TEST_F(MenusTest, ARewardThatCannotBeStoredCostsNoRest) {
  Box().Database().Execute("CREATE TRIGGER full BEFORE UPDATE ON Havings BEGIN SELECT RAISE(ABORT, 'full'); END");
  Press("Shop");
  Press("Buy");
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_TRUE(Named("Buy").IsActive());
  EXPECT_EQ(CatfoodShown(), "5");
}

TEST_F(MenusTest, EachSwitchStoresItsOwnSetting) {
  Press("Setting");
  const auto stored = [] {
    // Overwrites the values in memory, so what comes back must have been read from the store.
    Global::bgmVal = Global::sfxVal = Global::vibrationVal = -1;
    Box().LoadSettings();
    return std::vector{Global::bgmVal, Global::sfxVal, Global::vibrationVal};
  };
  Press("Panel/SFX");
  EXPECT_THAT(stored(), ElementsAre(1, 0, 1));
  Press("Panel/Vibration");
  Press("Panel/BGM");
  EXPECT_THAT(stored(), ElementsAre(0, 0, 0));
  // Switching vibration off makes no buzz, while switching it on below makes one.
  EXPECT_THAT(host->journal.TakeNames("vibration"), IsEmpty());

  Press("Done");
  Press("Setting");
  Press("Panel/Vibration");
  EXPECT_THAT(stored(), ElementsAre(0, 0, 1));
  EXPECT_THAT(host->journal.TakeNames("vibration"), SizeIs(1));
}

TEST_F(MenusTest, FurtherPopupsOpenAboveTheSettings) {
  Press("Setting");
  for (const std::string name : {"PushMsg", "GameInfo"}) {
    Press(name);
    EXPECT_THAT(OpenPopups(), ElementsAre(name + "Pop", "SettingPop"));
    Press(name + "Pop/Panel/Done");
  }
  EXPECT_THAT(OpenPopups(), ElementsAre("SettingPop"));
}

TEST_F(MenusTest, TheChannelsLeadToTheConfiguredLinks) {
  Press("News");
  for (const SceneObject* entry : Named("Channels").Children()) Tap(*entry);
  EXPECT_THAT(TakeLinks(), ElementsAre(Global::INSTA_OONA_URL, Global::KAKAO_OONA_EMOTICON_URL, Global::TOV_STORE_URL,
                                       Global::LINK_INSTA_TOVAROGAMES_URL, Global::LINK_INSTA_RUFFLIN_URL));
}

TEST_F(MenusTest, TheBackKeyAsksOnceBeforeQuitting) {
  for (const char* answer : {"Left", "Right"}) {
    // Checked again after Left, which must close the popup without quitting. The two presses of
    // Back open one popup between them.
    EXPECT_FALSE(Engine::Get().IsQuitRequested());
    PressKey(Key::Back);
    PressKey(Key::Back);
    Wait(0.5F);
    EXPECT_THAT(OpenPopups(), ElementsAre("QuitPop"));
    Press(answer);
  }
  EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

TEST_F(MenusTest, TheHomeButtonLeadsHome) {
  Press("Home");
  Wait(3);
  EXPECT_EQ(SceneName(), "Home");
}

}  // namespace
}  // namespace oona
