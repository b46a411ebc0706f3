/*
 * Handles a failed try: the player can retry, and can skip the stage or, if it is already won,
 * watch an ad for Catfood. Choices go back to the opener through the named callbacks given to
 * SetCallback. A retry on a limited stage first uses up a stored try, and when none is left
 * ChargeRetryPopSetter opens instead. The two offer popups at the end supply only their terms,
 * what to save and where to show the new balance.
 */
#include "stage/popups/wrong_pop_setter.h"

#include "app/app_manager.h"
#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/map/main_scene_manager.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/catfood_reward.h"

namespace oona {
namespace {

/// How many tries a refill gives; 0 where they are not limited.
int TriesPerCharge(int stageID) { return DBManager::Instance().GetStageData(stageID).value_or(StageData{}).Retry; }

}  // namespace

void WrongPopSetter::Describe(Type<WrongPopSetter>& type) {
  type.Extends<AdRequesterFor>();
  type.Field("title", &WrongPopSetter::title);
  type.Field("comment", &WrongPopSetter::comment);
  type.Field("adsCatfood", &WrongPopSetter::adsCatfood);
  type.Field("restCount", &WrongPopSetter::restCount);
  type.Field("retry", &WrongPopSetter::retry);
  type.Field("skip", &WrongPopSetter::skip);
  type.Field("btnAdsCatfood", &WrongPopSetter::btnAdsCatfood);
  type.Field("btnSkip", &WrongPopSetter::btnSkip);
  type.Field("adsIcon", &WrongPopSetter::adsIcon);
  type.Field("infinity", &WrongPopSetter::infinity);
  type.Method("ClickedBtnAdsCatfood", &WrongPopSetter::ClickedBtnAdsCatfood);
  type.Method("ClickedBtnRetry", &WrongPopSetter::ClickedBtnRetry);
  type.Method("ClickedBtnSkip", &WrongPopSetter::ClickedBtnSkip);
  type.Method("ClosedGameSkipPop", &WrongPopSetter::ClosedGameSkipPop);
  // There is no method of this name. The answer of the refill popup just redraws the count and the
  // buttons.
  type.Method("ClosedChargeRetryPop", &WrongPopSetter::RefreshButtons);
}

void WrongPopSetter::Init(std::string fail_txt) {
  comment->text = std::move(fail_txt);
  title->text = UIText("Fail");
  adsCatfood->text = fmt::format("<sprite=0>+{}", Global::FAIL_ADS_CATFOOD);
  retry->text = UIText("BtnRetry");
  skip->text = UIText("BtnSkip");
  RefreshButtons();
  PlaySfx(SoundCode::SFX_22);
}

void WrongPopSetter::SetCallback(SceneObject* target, std::string adsCatfoodName, std::string retryName,
                                 std::string skipName) {
  callbackAdsCatfood = {target, std::move(adsCatfoodName)};
  callbackRetry = {target, std::move(retryName)};
  callbackSkip = {target, std::move(skipName)};
}

void WrongPopSetter::RefreshButtons() {
  // A stage with Retry 0 shows the infinity sign and an empty count. One with Retry 5 and two
  // tries left shows "2".
  const bool isLimited = TriesPerCharge(Global::selectedStageID) > 0;
  restCount->text = isLimited ? std::to_string(BoxManager::Instance().GetStages_Retry(Global::selectedStageID)) : "";
  infinity->SetActive(!isLimited);
  // A current stage must be set before this popup opens, since value() throws on an empty
  // optional.
  const bool isWon = Global::currentStageData.value().Win == 1;
  btnAdsCatfood->Object().SetActive(isWon);
  btnSkip->Object().SetActive(!isWon);
}

void WrongPopSetter::ClickedBtnAdsCatfood() {
  PlaySfx(SoundCode::SFX_2);
  callbackAdsCatfood.Send();
  RequestAd();
}

void WrongPopSetter::OnAdReward() {
  // If the grant fails, the button stays usable and no event is logged.
  if (!GrantAdCatfood(Global::FAIL_ADS_CATFOOD)) return;
  SetAvailable(*btnAdsCatfood, *adsCatfood, false);
  // The icon is not among the things passed to SetAvailable, so it is faded separately.
  adsIcon->color = kWhite.WithAlpha(0.5F);
  FirebaseManager::Instance().AdsRewarded("AdsFailCatfood");
  FirebaseManager::Instance().AddCatfood("FailAds_1");
}

void WrongPopSetter::ClickedBtnRetry() {
  // Leaving now would forfeit the ad's reward.
  if (IsAdPending()) return;
  PlaySfx(SoundCode::SFX_2);
  const int stageID = Global::selectedStageID;
  // The order of the test matters: a stage without a limit never reaches UseStages_Retry. When a
  // try cannot be used, the refill popup opens and this one stays, so the player has to press
  // retry again after a refill.
  if (TriesPerCharge(stageID) > 0 && !BoxManager::Instance().UseStages_Retry(stageID)) {
    OpenPopup<ChargeRetryPopSetter>(Utility::GetPrefabs_Public("ChargeRetryPop"), Object().Parent(), stageID)
        .SetCallback(&Object(), "ClosedChargeRetryPop");
    return;
  }
  callbackRetry.Send();
  // The opener is told first, then the screen is blocked so that further taps do nothing while the
  // stage changes.
  Stage().AbsoluteScreenBlock();
}

void WrongPopSetter::ClickedBtnSkip() {
  PlaySfx(SoundCode::SFX_2);
  OpenPopup<GameSkipPopSetter>(Utility::GetPrefabs_GamePopup("GameSkipPop"), Object().Parent(), Global::selectedStageID)
      .SetCallback(&Object(), "ClosedGameSkipPop");
}

// The skip itself is saved by GameSkipPopSetter::Store, so only the opener has to be told here.
void WrongPopSetter::ClosedGameSkipPop() {
  PlaySfx(SoundCode::SFX_5);
  callbackSkip.Send();
  Stage().AbsoluteScreenBlock();
}

OfferPopup::Terms GameSkipPopSetter::GetTerms() const { return {"GameSkip", Global::GAMESKIP_CATFOOD, "AdsGameSkip"}; }

void GameSkipPopSetter::Store(int stage_id) { BoxManager::Instance().SetStages_WinToSkip(stage_id); }

void GameSkipPopSetter::ShowBalance(int catfood) { Stage().RefreshCatFood(catfood); }

OfferPopup::Terms ChargeRetryPopSetter::GetTerms() const { return {"ChargeRetry", Global::CHARGE_RETRY_CATFOOD}; }

void ChargeRetryPopSetter::Store(int stage_id) {
  // A refill passes the stage's full number of tries, the same figure that decides whether the
  // stage is limited.
  BoxManager::Instance().SetStages_ChargeRetry(stage_id, TriesPerCharge(stage_id));
}

void ChargeRetryPopSetter::ShowBalance(int catfood) {
  const AppManager& hub = AppManager::Instance();
  // This popup can stand on a stage or on the map, so each manager is updated only if it exists.
  // The skip offer goes straight to the stage.
  if (hub.gameMgr) hub.gameMgr->RefreshCatFood(catfood);
  if (hub.mainMgr) hub.mainMgr->RefreshCatFood(catfood);
}

}  // namespace oona
