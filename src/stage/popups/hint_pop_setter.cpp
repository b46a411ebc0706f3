/*
 * Sells a game's two hints for Catfood and offers an ad that pays some back. Init fills the texts
 * and opens or covers each hint from the two flags. A click on a hint goes through Buy, which
 * commits the payment before it shows anything, and the stage is told only of a purchase that went
 * through. Whatever changes the balance here ends in RefreshButtons, so that both prices match
 * what the player can now pay.
 */
#include "stage/popups/hint_pop_setter.h"

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/catfood_reward.h"

namespace oona {
namespace {

void Reveal(SceneObject& hint, SceneObject& cover, bool isOpen) {
  hint.SetActive(isOpen);
  cover.SetActive(!isOpen);
}

// The price is a signed change to the balance, so a cost is negative. With a price of -3, a
// balance of 3 gives 0 and passes, while a balance of 2 gives -1 and fails.
bool CanAfford(int price) { return BoxManager::Instance().GetHavings(HaveID::Catfood) + price >= 0; }

void ShowPrice(Button& button, Text& label, int price) {
  label.text = fmt::format("<sprite=0>{}", price);
  button.interactable = CanAfford(price);
  // A label does not dim with its button by itself, so its alpha is set to follow.
  label.color.a = button.interactable ? 1 : 0.3F;
}

}  // namespace

void HintPopSetter::Describe(Type<HintPopSetter>& type) {
  type.Extends<AdRequesterFor>();
  type.Field("title", &HintPopSetter::title);
  type.Field("hintTitle1", &HintPopSetter::hintTitle1);
  type.Field("comment1", &HintPopSetter::comment1);
  type.Field("btnHint1", &HintPopSetter::btnHint1);
  type.Field("hintCost1", &HintPopSetter::hintCost1);
  type.Field("hintTitle2", &HintPopSetter::hintTitle2);
  type.Field("comment2", &HintPopSetter::comment2);
  type.Field("btnHint2", &HintPopSetter::btnHint2);
  type.Field("hintCost2", &HintPopSetter::hintCost2);
  type.Field("btnAdsHintCatfood", &HintPopSetter::btnAdsHintCatfood);
  type.Field("btnAdsText", &HintPopSetter::btnAdsText);
  type.Field("hint1", &HintPopSetter::hint1);
  type.Field("cover1", &HintPopSetter::cover1);
  type.Field("hint2", &HintPopSetter::hint2);
  type.Field("cover2", &HintPopSetter::cover2);
  type.Method("ClickedBtnHint1", &HintPopSetter::ClickedBtnHint1);
  type.Method("ClickedBtnHint2", &HintPopSetter::ClickedBtnHint2);
  type.Method("ClickedBtnAdsHintCatfood", &HintPopSetter::ClickedBtnAdsHintCatfood);
  type.Method("ClickedClose", &HintPopSetter::ClickedClose);
}

void HintPopSetter::Init(const GameData& data, bool isOnHint1, bool isOnHint2) {
  PlaySfx(SoundCode::SFX_4);
  title->text = UIText("HintTitle");
  hintTitle1->text = UIText("HeartcatHintTitle");
  hintTitle2->text = UIText("YamHintTitle");
  btnAdsText->text = UIText("AdsHintCatfood");
  comment1->text = data.Hint1;
  comment2->text = data.Hint2;
  Reveal(*hint1, *cover1, isOnHint1);
  Reveal(*hint2, *cover2, isOnHint2);
  RefreshButtons();
}

void HintPopSetter::RefreshButtons() const {
  ShowPrice(*btnHint1, *hintCost1, Global::HINT1_CATFOOD);
  ShowPrice(*btnHint2, *hintCost2, Global::HINT2_CATFOOD);
}

bool HintPopSetter::Buy(int price, SceneObject& hint, SceneObject& cover) const {
  // The hint object's active state is the record of a purchase, so a second click on an open hint
  // costs nothing. The balance is checked again here, so Buy does not rely on how the button was
  // last drawn.
  if (hint.IsActive() || !CanAfford(price)) return false;
  // The transaction has to be open before the balance changes. If the commit fails, Buy returns
  // before the hint, the sounds or the shown balance have changed.
  SaveTransaction payment;
  const int balance = BoxManager::Instance().AddHavings(HaveID::Catfood, price);
  if (!payment.Commit()) return false;
  PlaySfx(SoundCode::SFX_26);
  Reveal(hint, cover, true);
  Stage().RefreshCatFood(balance);
  // Paying for one hint can put the other out of reach, so both buttons are redrawn.
  RefreshButtons();
  return true;
}

void HintPopSetter::ClickedBtnHint1() {
  if (Buy(Global::HINT1_CATFOOD, *hint1, *cover1)) Stage().SetOnHint1();
}

void HintPopSetter::ClickedBtnHint2() {
  if (Buy(Global::HINT2_CATFOOD, *hint2, *cover2)) Stage().SetOnHint2();
}

void HintPopSetter::ClickedBtnAdsHintCatfood() {
  PlaySfx(SoundCode::SFX_2);
  RequestAd();
}

void HintPopSetter::ClickedClose() {
  PlaySfx(SoundCode::SFX_3);
  PlaySfx(SoundCode::SFX_5);
  AnswerAndFinish();
}

void HintPopSetter::OnAdFailure() { PlaySfx(SoundCode::SFX_9); }

void HintPopSetter::OnAdReward() {
  if (!GrantAdCatfood(Global::HINT_ADS_CATFOOD)) return;
  // The ad button goes only after a successful grant, and nothing here brings it back. A failed
  // grant leaves it in place for another attempt.
  btnAdsHintCatfood->SetActive(false);
  // The added Catfood may be enough for a hint that was greyed out.
  RefreshButtons();
  FirebaseManager::Instance().AddCatfood(fmt::format("HintAds_{}", Global::HINT_ADS_CATFOOD));
  FirebaseManager::Instance().AdsRewarded("HintCatfood");
}

}  // namespace oona
