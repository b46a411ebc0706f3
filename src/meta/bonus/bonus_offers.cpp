/*
 * Fills in the popups that offer a bonus game and reports how the player chose to pay. `Init` sets
 * the texts and the price through `ShowBonusOffer`; `Accept` later messages the target given to
 * `SetCallback`, which therefore has to be called before the player can choose. No Catfood is
 * taken here.
 */
#include "meta/bonus/bonus_offers.h"

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

constexpr float kLockedAlpha = 100 / 255.0F;

}  // namespace

void BonusOffer::Describe(Type<BonusOffer>& type) {
  type.Extends<AdRequesterFor>();
  type.Field("comment", &BonusOffer::comment).Required();
  // Bound by its quoted name, which both offers share because it is declared on their common base;
  // renaming the member does not change it.
  type.Field("btnCatfoodRoulette", &BonusOffer::btnUseCatfood).Required();
}

void BonusOffer::SetCallback(SceneObject* target, std::string callbackCatfoodRoulette,
                             std::string callbackAdsRoulette) {
  callbackCatfoodGame = {target, std::move(callbackCatfoodRoulette)};
  callbackAdsGame = {target, std::move(callbackAdsRoulette)};
}

void BonusOffer::ShowBonusOffer(int shownPrice) {
  // `shownPrice` only words the button; the amount handed to `ShowOffer` is the same constant for
  // both games. That constant is negative, since the roulette pays by adding it to the Catfood
  // held.
  ShowOffer(fmt::format("<sprite=0>  {0}", shownPrice), Global::MINIGAME_CATFOOD);
  // Fades the price along with a button that cannot be pressed.
  if (!btnUseCatfood->interactable) useCatfood->color.a = kLockedAlpha;
}

// Sends exactly one of the two callbacks, and does so before the popup finishes. Only the way
// through an ad is reported as a rewarded ad.
bool BonusOffer::Accept(bool isAds) {
  PlaySfx(SoundCode::SFX_5);
  (isAds ? callbackAdsGame : callbackCatfoodGame).Send();
  Finish();
  if (isAds) FirebaseManager::Instance().AdsRewarded("Roulette");
  return true;
}

void TryRPSGamePopSetter::Describe(Type<TryRPSGamePopSetter>& type) {
  type.Extends<BonusOffer>();
  type.Field("spCat", &TryRPSGamePopSetter::spCat).Required();
  type.Field("catfood", &TryRPSGamePopSetter::catfood).Required();
  type.Field("coin", &TryRPSGamePopSetter::coin).Required();
  type.Field("randomBox", &TryRPSGamePopSetter::randomBox).Required();
  type.Field("pricePanel", &TryRPSGamePopSetter::pricePanel).Required();
  type.Field("catfoodGame", &TryRPSGamePopSetter::useCatfood).Required();
  type.Field("adsGame", &TryRPSGamePopSetter::adsFree).Required();
  type.Method("ClickedBtnCatfoodGame", &TryRPSGamePopSetter::ClickedBtnUseCatfood);
  type.Method("ClickedBtnAdsGame", &TryRPSGamePopSetter::ClickedBtnAdsFree);
}

void TryRPSGamePopSetter::Init(const std::string& item, int ea, const std::string& cat_id) {
  // With any other item the prize area and the comment stay as they were, but the price is still
  // shown.
  if (item == "SPCat" || item == "Catfood" || item == "Coin" || item == "RandomBox") ShowPrize(item, ea, cat_id);
  ShowBonusOffer(Global::MINIGAME_CATFOOD);
}

void TryRPSGamePopSetter::ShowPrize(const std::string& item, int ea, const std::string& cat_id) const {
  spCat->Object().SetActive(item == "SPCat");
  catfood->Object().SetActive(item == "Catfood");
  coin->Object().SetActive(item == "Coin");
  randomBox->SetActive(item == "RandomBox");
  // Only Catfood and Coin come with an amount, so the panel is made transparent for a cat or a
  // box.
  pricePanel->color.a = item == "Catfood" || item == "Coin" ? 1 : 0;
  // The item is part of the text's key: "Coin" looks up "TryRPSCoin". A new kind of item needs a
  // text to match.
  comment->text = UIText("TryRPS" + item);
  // Both texts get the amount, as only the one that was made active above can be seen.
  catfood->text = coin->text = fmt::format("<sprite=0>+{}", ea);
  // An id without picture data leaves the sprite and its size unchanged.
  if (const auto pictures = DBManager::Instance().GetCatImgData(cat_id)) {
    spCat->sprite = Sprite::Load("Sprites/CatBig/" + pictures->Rescue);
    spCat->Object().SetSize({pictures->ThumbW, pictures->ThumbH});
  }
}

void TryRoulettePopSetter::Describe(Type<TryRoulettePopSetter>& type) {
  type.Extends<BonusOffer>();
  type.Field("catfoodRoulette", &TryRoulettePopSetter::useCatfood).Required();
  type.Field("adsRoulette", &TryRoulettePopSetter::adsFree).Required();
  type.Method("ClickedBtnCatfoodRoulette", &TryRoulettePopSetter::ClickedBtnUseCatfood);
  type.Method("ClickedBtnAdsRoulette", &TryRoulettePopSetter::ClickedBtnAdsFree);
}

void TryRoulettePopSetter::Init() {
  comment->text = UIText("TryRoulette");
  // Turns the negative constant round, so this button shows a plain price: for -5 it reads 5,
  // where the rock-paper-scissors offer reads -5.
  ShowBonusOffer(-Global::MINIGAME_CATFOOD);
}

}  // namespace oona
