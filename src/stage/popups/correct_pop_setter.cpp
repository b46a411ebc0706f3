/*
 * Fills the success popup with texts, gains and the rescued cat, and passes the player's choice on
 * through callbacks. Init sets up the whole display, and SetCallback supplies the receiver that
 * the buttons report to. The two buttons that leave the stage share Leave, and the global flags
 * for the map are set before it runs. The roulette button only sends its message.
 */
#include "stage/popups/correct_pop_setter.h"

#include "app/sound/sound_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

// Heights of the popup's panel; ShowCat picks one by whether there is a picture to show.
constexpr float kHeightWithCat = 1514;
constexpr float kHeightWithoutCat = 1008;
/// Makes room for the challenge's bonus beside the IQ.
constexpr float kShiftForBonus = -36;

// A gain of 0 hides the label instead of showing "+0".
void ShowGain(Text& label, int gain) {
  label.text = fmt::format("+{}", gain);
  label.Object().SetActive(gain != 0);
}

}  // namespace

// Needs a current stage, as value() throws without one. A replay does not ask for the move to the
// next stage, but the review flag is set for it all the same.
void PrepareMapReturn() {
  if (!Global::isReplay) Global::isNextMove = true;
  if (Global::currentStageData.value().Review == 1) Global::isReviewOn = true;
}

void CorrectPopSetter::Describe(Type<CorrectPopSetter>& type) {
  using Self = CorrectPopSetter;
  type.Field("title", &Self::title);
  type.Field("comment", &Self::comment);
  type.Field("rescue", &Self::rescue);
  type.Field("goHome", &Self::goHome);
  type.Field("roulette", &Self::roulette);
  type.Field("nextLv", &Self::nextLv);
  type.Field("plusPoint", &Self::plusPoint);
  type.Field("bonusPoint", &Self::bonusPoint);
  type.Field("nextPoint", &Self::nextPoint);
  type.Field("plusCoin", &Self::plusCoin);
  type.Field("nextCoin", &Self::nextCoin);
  type.Field("objIQ", &Self::objIQ);
  type.Field("objBonusIQ", &Self::objBonusIQ);
  type.Field("rescueBox", &Self::rescueBox);
  type.Field("popBgPanel", &Self::popBgPanel);
  type.Field("cat", &Self::cat);
  type.Field("btnRoulette", &Self::btnRoulette);
  type.Method("ClickedBtnGoHome", &Self::ClickedBtnGoHome);
  type.Method("ClickedBtnRoulette", &Self::ClickedBtnRoulette);
  type.Method("ClickedBtnNextLv", &Self::ClickedBtnNextLv);
}

void CorrectPopSetter::Init(std::string correct_txt, int iq, int plus, int bonus, int coin, int plus_coin,
                            const std::string& cat_id, bool is_bonusGame) {
  PlaySfx(SoundCode::SFX_20);
  title->text = UIText("Success");
  comment->text = std::move(correct_txt);
  rescue->text = UIText("RescueCat");
  goHome->text = "<sprite=0>" + UIText("GoHome");
  roulette->text = UIText("BtnRoulette");
  nextLv->text = UIText("BtnNextLv");
  ShowGains(iq, plus, bonus, coin, plus_coin);
  ShowCat(cat_id);
  // The roulette can be used only in a bonus game; InActiveRouletteButton withdraws it later
  // through the same helper.
  SetAvailable(*btnRoulette, *roulette, is_bonusGame);
}

void CorrectPopSetter::SetCallback(SceneObject* target, std::string goHomeName, std::string rouletteName,
                                   std::string nextLvName) {
  callbackGoHome = {target, std::move(goHomeName)};
  callbackRoulette = {target, std::move(rouletteName)};
  callbackNextLv = {target, std::move(nextLvName)};
}

void CorrectPopSetter::InActiveRouletteButton() { SetAvailable(*btnRoulette, *roulette, false); }

// The totals already include the gains. With an IQ of 100, a plus of 5 and a bonus of 3, nextPoint
// reads 108 beside "+5" and "+3".
void CorrectPopSetter::ShowGains(int iq, int plus, int bonus, int coin, int plus_coin) const {
  nextPoint->text = std::to_string(iq + plus + bonus);
  nextCoin->text = std::to_string(coin + plus_coin);
  ShowGain(*plusPoint, plus);
  ShowGain(*bonusPoint, bonus);
  ShowGain(*plusCoin, plus_coin);
  objBonusIQ->SetActive(bonus != 0);
  // Written in both cases, so a popup filled again without a bonus returns to the middle.
  objIQ->SetAnchoredX(bonus != 0 ? kShiftForBonus : 0);
}

// A cat_id without picture data hides the rescue box and shrinks the panel to the lower height,
// keeping its width. The sprite is then left alone, as there is no thumbnail name to load.
void CorrectPopSetter::ShowCat(const std::string& cat_id) const {
  const auto pictures = DBManager::Instance().GetCatImgData(cat_id);
  rescueBox->SetActive(pictures.has_value());
  popBgPanel->SetSize({popBgPanel->Size().x, pictures ? kHeightWithCat : kHeightWithoutCat});
  if (!pictures) return;
  cat->sprite = Sprite::Load("Sprites/CatBig/" + pictures->Thumb);
  cat->Object().SetSize({pictures->ThumbW, pictures->ThumbH});
}

// Does not go through Leave, so the screen is not blocked here and the popup's other buttons are
// not cut off.
void CorrectPopSetter::ClickedBtnRoulette() {
  PlaySfx(SoundCode::SFX_2);
  callbackRoulette.Send();
}

void CorrectPopSetter::ClickedBtnGoHome() {
  PrepareMapReturn();
  Leave(callbackGoHome);
}

void CorrectPopSetter::ClickedBtnNextLv() {
  // Only a stage whose Win is 0 sets the map flags here; with another value they stay as they
  // were. The home button sets them regardless of Win.
  if (Global::currentStageData.value().Win == 0) PrepareMapReturn();
  Leave(callbackNextLv);
}

void CorrectPopSetter::Leave(const Callback& answer) {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  // Blocks the screen before the answer goes out, so that another tap cannot send a second one
  // while the stage is being left.
  Stage().AbsoluteScreenBlock();
  answer.Send();
}

}  // namespace oona
