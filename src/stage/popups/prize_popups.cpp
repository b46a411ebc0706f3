/*
 * Fills and plays the popups that show something won. Each Init sets its own texts and pictures,
 * starts its sounds and then calls Present, which labels the button and plays the named animator
 * state. Closing goes through Close, which plays the closing sounds and hands an answer to the
 * opener. Nothing here changes a balance or the save.
 */
#include "stage/popups/prize_popups.h"

#include "app/sound/sound_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oona {

void PrizePopup::Describe(Type<PrizePopup>& type) {
  type.Field("title", &PrizePopup::title);
  type.Field("close", &PrizePopup::close);
  type.Field("popAni", &PrizePopup::popAni);
  type.Method("ClickedBtnClose", &PrizePopup::ClickedBtnClose);
}

void PrizePopup::Present(std::string_view state) const {
  close->text = UIText("Done");
  popAni->Play(state);
}

void PrizePopup::Close(const Value& answer) const {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  AnswerAndFinish(answer);
}

void RescuePopSetter::Describe(Type<RescuePopSetter>& type) {
  type.Extends<PrizePopup>();
  type.Field("cat", &RescuePopSetter::cat);
}

void RescuePopSetter::Init(const std::string& cat_id) {
  title->text = UIText("RescueCat");
  // A cat without picture data leaves the image and its size as they were, and the popup still
  // opens.
  if (const auto pictures = DBManager::Instance().GetCatImgData(cat_id)) {
    cat->sprite = Sprite::Load("Sprites/CatBig/" + ToLower(pictures->Rescue));
    cat->Object().SetSize({pictures->RescueW, pictures->RescueH});
  }
  PlaySfx(SoundCode::SFX_21);
  Present("Start");
}

void IQBonusPopSetter::Describe(Type<IQBonusPopSetter>& type) {
  type.Extends<PrizePopup>();
  type.Field("bonusIQ", &IQBonusPopSetter::bonusIQ);
}

void IQBonusPopSetter::Init(int bonus_iq) {
  title->text = UIText("IQBonus");
  bonusIQ->text = fmt::format("+{}", bonus_iq);
  PlaySfx(SoundCode::SFX_4);
  PlaySfx(SoundCode::SFX_32);
  Present("Start");
}

void OonaBonusPopSetter::Describe(Type<OonaBonusPopSetter>& type) {
  type.Extends<PrizePopup>();
  type.Field("bonusCatfood", &OonaBonusPopSetter::bonusCatfood);
  type.Field("bonusCoin", &OonaBonusPopSetter::bonusCoin);
}

void OonaBonusPopSetter::Init(std::string_view bonus_type, int bonus_ea) {
  const bool isCatfood = bonus_type == "Catfood";
  // For another type the title and both amounts stay as they were, but the sounds and the
  // animation still run.
  if (isCatfood || bonus_type == "Coin") {
    title->text = UIText(isCatfood ? "GotCatfoodTitle" : "GotCoin");
    (isCatfood ? bonusCatfood : bonusCoin)->text = fmt::format("<sprite=0>+{}", bonus_ea);
    // Both amounts are switched each time, so that just the one that was filled shows.
    bonusCatfood->Object().SetActive(isCatfood);
    bonusCoin->Object().SetActive(!isCatfood);
  }
  PlaySfx(SoundCode::SFX_4);
  PlaySfx(SoundCode::SFX_37);
  Present("Start");
}

// The outcome is already decided by the caller, and it only selects which animation state plays.
void RandomBoxPopSetter::Init(bool isOK) {
  PlaySfx(SoundCode::SFX_4);
  PlaySfx(SoundCode::SFX_32);
  Present(isOK ? "OK" : "Fail");
}

void RandomBoxPopTrigger::Describe(Type<RandomBoxPopTrigger>& type) {
  type.Field("body", &RandomBoxPopTrigger::body);
  // Registered by name so that the clip can call it when it ends, which makes the popup answer
  // "next".
  type.Method("ClosePop", &RandomBoxPopTrigger::ClosePop);
}

}  // namespace oona
