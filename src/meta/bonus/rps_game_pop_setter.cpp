/*
 * Runs a game of five rounds in which each result is drawn before the hands move. A press leads to
 * StartGame, which settles the round and starts its clip; the clip's event comes back through the
 * trigger component to CheckResult, which shows the result and then either lets the player choose
 * again or rolls the prize. The flag isPlaying pairs the two: the first sets it and the second
 * clears it. The ending's clip then reports to OKAniEnd or FailAniEnd.
 */
#include "meta/bonus/rps_game_pop_setter.h"

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "data/draws.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

/// The gauge is a ring that is open at the bottom: where its arc begins, and how much of the ring it is.
constexpr float kGaugeStart = 0.172F;
// The fill runs from 0.172 at 0 % through 0.5 at 50 % to 0.828 at 100 %, which leaves the same gap
// on both sides.
constexpr float kGaugeSpan = 0.656F;

}  // namespace

void RPSGamePopSetter::Describe(Type<RPSGamePopSetter>& type) {
  using Self = RPSGamePopSetter;
  type.Field("winRate", &Self::winRate).Required();
  type.Field("gauge", &Self::gauge).Required();
  type.Field("icons", &Self::icons).Required();
  type.Field("iconImgs", &Self::iconImgs).Required();
  type.Field("rockImgs", &Self::rockImgs).Required();
  type.Field("scissorImgs", &Self::scissorImgs).Required();
  type.Field("paperImgs", &Self::paperImgs).Required();
  type.Field("btnRockImg", &Self::btnRockImg).Required();
  type.Field("btnScissorImg", &Self::btnScissorImg).Required();
  type.Field("btnPaperImg", &Self::btnPaperImg).Required();
  type.Field("uiBlock", &Self::uiBlock).Required();
  type.Field("btnFailDone", &Self::btnFailDone).Required();
  type.Field("btnFailDoneText", &Self::btnFailDoneText).Required();
  type.Field("satanHand", &Self::satanHand).Required();
  type.Field("oonaHand", &Self::oonaHand).Required();
  type.Field("satanHands", &Self::satanHands).Required();
  type.Field("oonaHands", &Self::oonaHands).Required();
  type.Field("gameAction", &Self::gameAction).Required();
  type.Field("uiAni", &Self::uiAni).Required();
  type.Field("priceOK", &Self::priceOK).Required();
  type.Field("priceX", &Self::priceX).Required();
  type.Field("onRoundWon", &Self::onRoundWon);
  type.Field("onRoundLost", &Self::onRoundLost);
  type.Method("ClickedRock", &Self::ClickedRock);
  type.Method("ClickedScissor", &Self::ClickedScissor);
  type.Method("ClickedPaper", &Self::ClickedPaper);
  type.Method("ClickedFialDone", &Self::ClickedFialDone);
}

void RPSGamePopSetter::Init(bool isAds) const {
  PlaySfx(SoundCode::SFX_4);
  ShowRate(0);
  btnFailDoneText->text = UIText("Done");
  btnFailDone->SetActive(false);
  FirebaseManager::Instance().RoulettePlay(!isAds);
}

void RPSGamePopSetter::StartGame(Hand hand_idx) {
  // A round cannot start while another is being shown, nor after the fifth, when sequence stands
  // at 6.
  if (isPlaying || sequence > kRounds) return;
  isPlaying = true;
  // The rate is looked up with the wins of the earlier rounds, so this has to come before win goes
  // up.
  const bool isRoundWon = DrawPercent() < DBManager::Instance().GetRPSWinRate(sequence, win);
  sequenceResult = isRoundWon ? "Win" : "Lose";
  if (isRoundWon) {
    ++win;
    BoxManager::Instance().AddUserAction(UserActionID::MiniWins, 1);
  }

  ShowPressed(hand_idx);
  oonaHand->sprite = oonaHands.at(hand_idx);
  // There is no draw. Each hand beats the next, so rock (0) wins over 0 + 1, scissors, and loses
  // to 0 + 2, paper; the remainder wraps paper (2) + 1 back to rock.
  satanHand->sprite = satanHands.at((hand_idx + (isRoundWon ? 1 : 2)) % kHandCount);
  uiBlock->SetActive(true);
  gameAction->Play("Start");
  PlaySfx(SoundCode::SFX_2);
}

void RPSGamePopSetter::CheckResult() {
  // An event that comes with no round under way is dropped, so one round cannot move sequence on
  // twice.
  if (!std::exchange(isPlaying, false)) return;
  const int rate = DBManager::Instance().GetRPSGiftRate(win);
  ShowRate(rate);
  ShowPressed(kNoHand);
  const bool isRoundWon = sequenceResult == "Win";
  Image& icon = *icons.at(sequence - 1);
  icon.sprite = iconImgs.at(isRoundWon ? 0 : 1);
  icon.Object().SetActive(true);
  (isRoundWon ? onRoundWon : onRoundLost).Raise();

  // Compares first and counts up after: round five leaves sequence at 6, and the early return
  // keeps uiBlock active into the ending.
  if (sequence++ == kRounds) return RollPrize(rate);
  uiBlock->SetActive(false);
  gameAction->Play("Stop");
}

void RPSGamePopSetter::ShowPressed(Hand pressed) const {
  btnRockImg->sprite = rockImgs.at(pressed == kRock ? 1 : 0);
  btnScissorImg->sprite = scissorImgs.at(pressed == kScissors ? 1 : 0);
  btnPaperImg->sprite = paperImgs.at(pressed == kPaper ? 1 : 0);
}

void RPSGamePopSetter::ShowRate(int percent) const {
  gauge->fillAmount = kGaugeStart + kGaugeSpan * static_cast<float>(percent) / 100;
  winRate->text = fmt::format("{} {}%", UIText("GetRate"), percent);
}

void RPSGamePopSetter::RollPrize(int percent) const {
  uiAni->Play("FadeOut");
  // The roll uses the same percentage that the gauge has just shown.
  Animator& ending = DrawPercent() < percent ? *priceOK : *priceX;
  ending.Object().SetActive(true);
  ending.Play("Start");
  gameAction->Object().SetActive(false);
}

void RPSGamePopSetter::OKAniEnd() { AnswerAndFinish("OK"); }

// The won ending answers by itself; the lost one waits for the button that is shown here.
void RPSGamePopSetter::FailAniEnd() {
  uiBlock->SetActive(false);
  btnFailDone->SetActive(true);
}

void RPSGamePopSetter::ClickedFialDone() {
  Answer("Fail");
  PlaySfx(SoundCode::SFX_5);
  Finish();
}

void RPSGamePopResultTrigger::Describe(Type<RPSGamePopResultTrigger>& type) {
  type.Field("body", &RPSGamePopResultTrigger::body).Required();
  type.Method("CheckResult", &RPSGamePopResultTrigger::CheckResult);
  type.Method("OKAniEnd", &RPSGamePopResultTrigger::OKAniEnd);
  type.Method("FailAniEnd", &RPSGamePopResultTrigger::FailAniEnd);
}

}  // namespace oona
