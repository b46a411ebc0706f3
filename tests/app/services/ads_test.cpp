/*
 * Exercises ads against the headless host, and the popup that sells a coin for Catfood or for a
 * watched ad. Listener records ad results, finished purchases and the balance shown, while
 * CoinOffer supplies the price, the goods and the balance display to the shared offer logic. The
 * host's outcome setting decides how loads and shows end, so it has to be set before the load or
 * show it should affect. The tests then let time pass and compare the save, the listener and the
 * analytics.
 */
#include <set>

#include "app/services/ad_mob_manager.h"
#include "app/ui/offer_popup.h"
#include "data/db_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Outcome = HeadlessAds::Outcome;

class Listener final : public Component {
 public:
  static void Describe(Type<Listener>& type) {
    type.Method("OnResult", &Listener::OnResult);
    type.Method("OnBought", &Listener::OnBought);
  }

  std::vector<AdMobResult> results;
  int purchases = 0;
  // Starts at -1 so that a balance never shown cannot be mistaken for a balance of 0.
  int shownBalance = -1;

 private:
  void OnResult(AdMobResult result) { results.push_back(result); }
  void OnBought() { ++purchases; }
};

/// Sells a coin for three Catfood.
class CoinOffer final : public OfferPopupFor<AdPlacement::FailCatfood> {
 public:
  static void Describe(Type<CoinOffer>& type) { type.Extends<AdRequesterFor>(); }

 private:
  Terms GetTerms() const override { return {"GameSkip", -3, "Coin"}; }
  void Store(int /*stage_id*/) override { BoxManager::Instance().AddHavings(HaveID::Coin, 1); }
  // Reaches the listener through the popup's callback, so SetCallback must have been given an
  // object that has a Listener.
  void ShowBalance(int catfood) override { callback.target->Require<Listener>().shownBalance = catfood; }
};

class AdsTest : public GameTest {
 protected:
  AdsTest() {
    Register<CoinOffer>();
    // Reuses the shared offer prefab and points its two buttons at the popup's own click methods.
    WriteContent("Prefabs/CoinOffer.yaml", R"(
use: Prefabs/UI/Offer
CoinOffer: {comment: Comment, adsFree: AdsFree, useCatfood: UseCatfood, btnAdsFree: BtnAdsFree, btnUseCatfood: BtnUseCatfood}
change:
  BtnAdsFree: {Button: {onClick: ClickedBtnAdsFree}}
  BtnUseCatfood: {Button: {onClick: ClickedBtnUseCatfood}})");
  }

  static AdMobManager& Ads() { return AdMobManager::Instance(); }

  void OpenOffer() {
    OpenPopup<CoinOffer>(Resources::Get().LoadTemplate("Prefabs/CoinOffer"), &Named("Popups"), 1)
        .SetCallback(&listener.Object(), "OnBought");
    Wait(1);
  }

  /// Closes the one notice that must be open, and returns its text.
  std::string TakeNotice() {
    // The waits let the notice appear and, after Ok, go away again, so that the next call can once
    // more count exactly one.
    Wait(3);
    EXPECT_EQ(CountOf("AdsNoticePop"), 1);
    std::string text = Named("AdsNoticePop").FindDescendant("Comment")->Require<Text>().text;
    Tap("AdsNoticePop/Panel/Ok");
    Wait(1.5F);
    return text;
  }

  void ExpectSave(int catfood, int coins) const {
    EXPECT_EQ(Box().GetHavings(HaveID::Catfood), catfood);
    EXPECT_EQ(Box().GetHavings(HaveID::Coin), coins);
    // A purchase adds one coin, so the two counts agree only if each stored coin was reported
    // once. This relies on a save that starts without coins.
    EXPECT_EQ(listener.purchases, coins);
  }

  Listener& listener = SceneObject::Create("Listener").AddComponent<Listener>();
};

TEST_F(AdsTest, EachPlacementLoadsItsOwnUnitOnceAndTestModeTheTestUnit) {
  Hub().Init(nullptr, "");
  std::set<std::string> units;
  for (const AdRequest& request : host->ads.requests) units.insert(request.adUnit);
  // Six requests with six different units mean that no two placements share a unit and none loads
  // twice.
  EXPECT_EQ(units.size(), 6U);
  EXPECT_EQ(host->ads.requests.size(), 6U);
  EXPECT_EQ(host->ads.consentCalls, 1);

  Global::isTestAdMob = true;
  Ads().Reset_Shop();
  // The test unit must not be any of the six collected above.
  EXPECT_FALSE(units.contains(host->ads.requests.back().adUnit));
  EXPECT_EQ(host->ads.requests.back().testDevices.size(), 3U);
}

TEST_F(AdsTest, EveryOutcomeReachesItsRequesterOnce) {
  using enum AdMobResult;
  const std::vector<std::pair<Outcome, AdMobResult>> cases{
      {Outcome::Reward, Clear}, {Outcome::Close, Closed}, {Outcome::ShowFail, ShowFail}};
  for (size_t i = 0; i < kAdPlacements.size(); ++i) {
    const auto placement = static_cast<AdPlacement>(i);
    for (const auto& [outcome, result] : cases) {
      host->ads.outcome = outcome;
      Ads().ShowAds(placement, &listener.Object(), "OnResult");
      Wait(1);
      // Reset loads a fresh ad for the next round, and the wait after it lets that load finish.
      Ads().Reset(placement);
      Wait(1);
      // Taking the results out leaves the list empty, so a late second answer would show up in the
      // next check.
      EXPECT_THAT(std::exchange(listener.results, {}), ElementsAre(result));
      // The view is logged for all three outcomes, including a show that fails.
      EXPECT_THAT(TakeAnalytics(), ElementsAre(fmt::format("AdsView({})", kAdPlacements[i].viewPosition)));
    }

    host->ads.outcome = Outcome::LoadFail;
    Ads().Reset(placement);
    // The load begun by Reset is still running, so the requester hears NotLoaded inside the call
    // and LoadFail once the load ends. Nothing was shown, so no view is logged.
    Ads().ShowAds(placement, &listener.Object(), "OnResult");
    EXPECT_THAT(listener.results, ElementsAre(NotLoaded));
    Wait(1);
    EXPECT_THAT(std::exchange(listener.results, {}), ElementsAre(NotLoaded, LoadFail));
    EXPECT_THAT(TakeAnalytics(), IsEmpty());
  }
}

TEST_F(AdsTest, AnAdSilencesTheMusicAndRestoresOnlyWhatIsSwitchedOn) {
  AppManager::PlayBGM("BGM", "MapWalk");
  Ads().ShowAds_Shop(&listener.Object(), "OnResult");
  EXPECT_TRUE(Global::isAdsOn);
  // With the requester inactive the music must still come back: it plays at 0 after one step and
  // at 1 after the next.
  listener.Object().SetActive(false);
  Step();
  EXPECT_THAT(host->audio.Playing(), ElementsAre(Pair("MapWalk", 0)));
  Step();
  EXPECT_FALSE(Global::isAdsOn);
  EXPECT_THAT(host->audio.Playing(), ElementsAre(Pair("MapWalk", 1)));

  // With music switched off, the end of an ad must leave the volume at 0 and not raise it to 1.
  Global::bgmVal = 0;
  AppManager::PlayBGM("BGM", "MapSkip");
  Ads().ShowAds_Roulette(&listener.Object(), "OnResult");
  Wait(2);
  EXPECT_THAT(host->audio.Playing(), ElementsAre(Pair("MapSkip", 0)));
}

TEST_F(AdsTest, AnOfferIsPaidForOnceAndOnlyWhenItCanBeAfforded) {
  OpenOffer();
  EXPECT_EQ(The<Text>("UseCatfood").text, "<sprite=0>-3");
  Tap("BtnUseCatfood");
  // Calling the methods directly bypasses the buttons, so the popup itself has to refuse a second
  // payment. The balance goes from 5 to 5 - 3 = 2 and one coin is added.
  Named("CoinOffer").Call("ClickedBtnUseCatfood", {});
  Named("CoinOffer").Call("ClickedBtnAdsFree", {});
  Wait(2);
  ExpectSave(2, 1);
  EXPECT_EQ(listener.shownBalance, 2);
  EXPECT_EQ(CountOf("CoinOffer"), 0);

  OpenOffer();
  // The price is 3 and only 2 Catfood are left, so the press changes nothing.
  Tap("BtnUseCatfood");
  ExpectSave(2, 1);
}

TEST_F(AdsTest, AWatchedAdBuysOnceWhateverIsPressedMeanwhile) {
  OpenOffer();
  // The first tap starts the ad, and the three that follow must neither spend Catfood nor start
  // another one.
  for (int i = 0; i < 2; ++i) {
    Tap("BtnAdsFree");
    Tap("BtnUseCatfood");
  }
  ExpectSave(5, 0);
  Wait(2);
  ExpectSave(5, 1);
  EXPECT_EQ(CountOf("AdsNoticePop"), 0);
  EXPECT_THAT(TakeAnalytics(), ElementsAre("AdsView(AdsFailCatfood)", "AdsRewarded(Coin)"));

  OpenOffer();
  Tap("BtnAdsFree");
  // Closing the popup while the ad runs does not lose the reward: the second coin still arrives.
  Tap("Close");
  Wait(2);
  ExpectSave(5, 2);
}

TEST_F(AdsTest, NothingIsTakenOrGrantedWhenTheWriteFails) {
  // Rejects the row that would hold the first coin but not the one for 2 Catfood. A balance still
  // at 5 therefore shows that payment and goods are written together or not at all.
  ChangeSave("CREATE TRIGGER Full BEFORE INSERT ON Havings WHEN NEW.Haves = 1 BEGIN SELECT RAISE(ABORT, 'full'); END");
  OpenOffer();
  for (const char* button : {"BtnUseCatfood", "BtnAdsFree"}) {
    Tap(button);
    Wait(2);
    ExpectSave(5, 0);
    EXPECT_THAT(TakeErrors(), ::testing::Not(IsEmpty()));
  }
  ChangeSave("DROP TRIGGER Full");
  // The same popup has to remain usable after two failed purchases.
  Tap("BtnUseCatfood");
  ExpectSave(2, 1);
}

TEST_F(AdsTest, WithoutANetworkEachPressMakesOneNoticeAndOneReload) {
  OpenOffer();
  host->ads.outcome = Outcome::LoadFail;
  for (const char* notice : {"AdsLoadFail", "AdsNotYet"}) {
    // Cleared before each press, so the count of 1 below covers only the reload caused by that
    // press.
    host->ads.requests.clear();
    Tap("BtnAdsFree");
    EXPECT_EQ(TakeNotice(), DBManager::Instance().GetUIText(notice));
    EXPECT_EQ(host->ads.requests.size(), 1U);
  }

  host->ads.outcome = Outcome::Close;
  Tap("BtnAdsFree");
  TakeNotice();
  Tap("BtnAdsFree");
  Wait(1);
  ExpectSave(5, 0);

  host->ads.outcome = Outcome::Reward;
  Tap("BtnAdsFree");
  Wait(1);
  ExpectSave(5, 1);
}

}  // namespace
}  // namespace oona
