/*
 * Sells something once, for Catfood or for a watched ad. Both buttons end in `Accept`, which has
 * `Buy` write the payment and the goods in one transaction; only after a successful commit does it
 * answer the requester and close. A failed commit leaves the offer open.
 */
#include "app/ui/offer_popup.h"

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace oona {

void PayOrWatchPopup::ShowOffer(std::string priceText, int price) {
  adsFree->text = UIText("AdsFree");
  useCatfood->text = std::move(priceText);
  // Prices are negative, so they are added: a balance of 30 with a price of -20 leaves 10 and
  // unlocks the button, while -50 would give -20 and locks it.
  SetAvailable(*btnUseCatfood, *useCatfood, BoxManager::Instance().GetHavings(HaveID::Catfood) + price >= 0);
  PlaySfx(SoundCode::SFX_4);
}

void PayOrWatchPopup::ClickedBtnAdsFree() {
  // Presses are ignored after a purchase and while an ad is pending, so one offer cannot be paid
  // for both ways.
  if (isAccepted || IsAdPending()) return;
  PlaySfx(SoundCode::SFX_2);
  RequestAd();
}

void PayOrWatchPopup::ClickedBtnUseCatfood() {
  if (isAccepted || IsAdPending()) return;
  PlaySfx(SoundCode::SFX_2);
  // The result is kept because a failed purchase must leave the button usable for another try.
  isAccepted = Accept(false);
}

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
  ShowOffer(fmt::format("<sprite=0>{}", terms.price), terms.price);
}

bool OfferPopup::Accept(bool isAds) {
  const Terms terms = GetTerms();
  // An ad costs 0, but what it earns is still stored through the same transaction.
  if (!Buy(isAds ? 0 : terms.price)) return false;
  if (isAds) {
    if (terms.hasRewardSound) PlaySfx(SoundCode::SFX_8);
    SetAvailable(*btnAdsFree, *adsFree, false);
  } else {
    ShowBalance(BoxManager::Instance().GetHavings(HaveID::Catfood));
  }
  AnswerAndFinish();
  // The reward is logged only here, after the commit, so an ad whose reward could not be saved is
  // not counted.
  if (isAds && !terms.rewardedPosition.empty()) FirebaseManager::Instance().AdsRewarded(terms.rewardedPosition);
  return true;
}

bool OfferPopup::Buy(int price) {
  SaveTransaction transaction;
  // The negative price lowers the balance. The add has to come after the transaction is opened, to
  // be committed together with `Store`.
  if (price != 0) BoxManager::Instance().AddHavings(HaveID::Catfood, price);
  Store(targetStage);
  const bool isBought = transaction.Commit();
  if (!isBought) PlaySfx(SoundCode::SFX_9);
  return isBought;
}

}  // namespace oona
