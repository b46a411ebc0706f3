#include "app/ui/offer_popup.h"

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace oona {

void OfferPopup::Describe(Type<OfferPopup>& type) {
  type.Field("comment", &OfferPopup::comment).Required();
  type.Field("adsFree", &OfferPopup::adsFree).Required();
  type.Field("useCatfood", &OfferPopup::useCatfood).Required();
  type.Field("btnAdsFree", &OfferPopup::btnAdsFree).Required();
  type.Field("btnUseCatfood", &OfferPopup::btnUseCatfood).Required();
  type.Method("ClickedBtnAdsFree", &OfferPopup::ClickedBtnAdsFree);
  type.Method("ClickedBtnUseCatfood", &OfferPopup::ClickedBtnUseCatfood);
}

void OfferPopup::Init(int stage_id) {
  const Terms terms = GetTerms();
  targetStage = stage_id;
  comment->text = UIText(terms.textKey);
  adsFree->text = UIText("AdsFree");
  useCatfood->text = fmt::format("<sprite=0>{}", terms.price);
  SetAvailable(*btnUseCatfood, *useCatfood, BoxManager::Instance().GetHavings(HaveID::Catfood) + terms.price >= 0);
  PlaySfx(SoundCode::SFX_4);
}

void OfferPopup::ClickedBtnAdsFree() {
  if (isBought || IsAdPending()) return;
  PlaySfx(SoundCode::SFX_2);
  RequestAd();
}

void OfferPopup::ClickedBtnUseCatfood() {
  if (isBought || IsAdPending()) return;
  PlaySfx(SoundCode::SFX_2);
  if (!Buy(GetTerms().price)) return;
  ShowBalance(BoxManager::Instance().GetHavings(HaveID::Catfood));
  AnswerAndFinish();
}

void OfferPopup::OnAdReward() {
  if (!Buy(0)) return;
  const Terms terms = GetTerms();
  if (terms.hasRewardSound) PlaySfx(SoundCode::SFX_8);
  SetAvailable(*btnAdsFree, *adsFree, false);
  AnswerAndFinish();
  if (!terms.rewardedPosition.empty()) FirebaseManager::Instance().AdsRewarded(terms.rewardedPosition);
}

bool OfferPopup::Buy(int price) {
  SaveTransaction transaction;
  if (price != 0) BoxManager::Instance().AddHavings(HaveID::Catfood, price);
  Store(targetStage);
  isBought = transaction.Commit();
  if (!isBought) PlaySfx(SoundCode::SFX_9);
  return isBought;
}

}  // namespace oona
