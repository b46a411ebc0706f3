/*
 * Ends a stage once and plays out what follows. The first call that gets past Decide starts the
 * clear or the fail routine, which acts the result out, shows its mark and then opens popups. A
 * clear is stored before its first popup, so the chain from talk to rescue, IQ bonus and result
 * only reads the rewards that StoreClear left behind. Each popup gets the name of the method to
 * call when it closes, and that method opens the next one.
 */
#include "app/app_manager.h"
#include "app/services/firebase_manager.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "data/db_manager.h"
#include "data/draws.h"
#include "engine/animation/animator.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/correct_pop_setter.h"
#include "stage/popups/prize_popups.h"
#include "stage/popups/talk_popups.h"
#include "stage/popups/wrong_pop_setter.h"

namespace oona {

// What the stage controller does once the result is in: the rewards and the chain of popups.
namespace {

/// How long the mark of a clear or fail stands before the first popup.
constexpr float kMarkSeconds = 1.6F;

/// The stage's own cat, or the game's for "o"; a drawn one when that is missing or at home already.
std::string ChooseRescuedCat(const Stages& stage, const GameData& game) {
  // A stage without a Rescue gives no cat at all; the draw below is only for a named cat that
  // cannot be given.
  if (IsNone(stage.Rescue)) return "";
  const std::string& named = stage.Rescue == "o" ? game.IfCat : stage.Rescue;
  return IsNone(named) || BoxManager::Instance().IsExistNewCats(named) ? DrawCat(CatPool::Fixed) : named;
}

/// A mini-game or the clock decides with no clip of the content before it: the game's root acts that out.
void ActOut(const SceneObject* content, std::string_view state) {
  // Content, an Animator and a state of that name are each optional, and without one of them the
  // result simply goes on unacted.
  auto* animator = content ? content->Get<Animator>() : nullptr;
  if (animator && animator->HasState(state)) animator->Play(state);
}

}  // namespace

bool GameSceneManager::Decide() {
  // The exchange sets the flag and reads its old value in one step. A second result, such as a
  // time-out during the delay of a clear, gets false here and starts no routine.
  if (std::exchange(isDecided, true)) return false;
  ScreenBlock();
  StopRoutine(coBestTimer);
  StopRoutine(coTimer);
  isGameFinished = true;
  return true;
}

// ---- A clear

void GameSceneManager::GameClear(float time, bool isEffect) {
  if (Decide()) StartRoutine(PlayClear(time, isEffect));
}

Routine GameSceneManager::PlayClear(float time, bool isEffect) {
  ActOut(gameContent, "Clear");
  if (time > 0) co_await Seconds(time);
  if (isEffect) CreateResultEffect(true, false, gameParent->Position());
  StoreClear();
  co_await Seconds(kMarkSeconds);
  CreateClearTalkPop();
}

void GameSceneManager::CreateClearTalkPop() {
  const auto pages = DBManager::Instance().GetTalkClearList(gameID);
  if (pages.empty()) return ClosedClearTalkPop();
  OpenStagePopup<ClearTalkPopSetter>("ClearTalkPop", pages).SetCallback(&Object(), "ClosedClearTalkPop");
}

void GameSceneManager::StoreClear() {
  BoxManager& box = BoxManager::Instance();
  const Stages& stage = Global::currentStageData.value();
  // The balances from before the payout, which the result popup receives beside the added amounts.
  // The same value is the fallback when the save fails: no cat, no IQ, no coins.
  const Rewards nothing{.prevIQ = box.GetHavings(HaveID::IQ), .prevCoin = box.GetHavings(HaveID::Coin)};
  // Taken before StoreFirstClear marks the stage as won, as the steps after the commit depend on
  // it too.
  const bool isFirst = stage.Win != 1;
  rewards = nothing;

  SaveTransaction clear;
  if (isFirst) StoreFirstClear(stage);
  // Outside the first-clear branch on purpose: a repeated clear also sets the stage's retries from
  // its content row.
  if (const auto row = DBManager::Instance().GetStageData(stage.StageID))
    box.SetStages_ChargeRetry(stage.StageID, row->Retry);
  // Without a commit the popups must not announce rewards that were not saved, so they are emptied
  // again and the first clear is not noted.
  if (!clear.Commit()) {
    rewards = nothing;
    return;
  }
  if (isFirst) Global::firstClearStageID = stage.StageID;
  if (!rewards.resquedCat.empty()) FirebaseManager::Instance().CatCollect(rewards.resquedCat);
}

void GameSceneManager::StoreFirstClear(const Stages& stage) {
  BoxManager& box = BoxManager::Instance();
  const int level = box.GetGames_GameLv(stage.GameID);
  rewards.resquedCat = ChooseRescuedCat(stage, data);
  rewards.bonusIQ = ChallengeIQ();
  rewards.addedIQ = DBManager::Instance().GetLvToIQ(level);
  rewards.addedCoin = DBManager::Instance().GetLvToCoin(level);
  rewards.isBonusGame = true;

  if (!rewards.resquedCat.empty()) box.SetNewCats_Home(rewards.resquedCat);
  // Both parts go in as one sum but stay apart in the rewards: a bonus of 5 and 10 for the level
  // add 15, while the popups can still show 5 and 10.
  box.AddHavings(HaveID::IQ, rewards.bonusIQ + rewards.addedIQ);
  box.AddHavings(HaveID::Coin, rewards.addedCoin);
  box.SetStages_Win(stage.StageID);
  if (rewards.bonusIQ > 0) box.AddUserAction(UserActionID::Challenges, 1);
}

// Pays the first row whose limits all hold, so the order of the rows matters. A negative limit is
// not checked. With BestTry 2, BestTime 30 and BestAction -1, a second try of 25 seconds pays; one
// of 30.5 seconds moves on to the next row.
int GameSceneManager::ChallengeIQ() const {
  const int tries = BoxManager::Instance().GetGames_GameTry(gameID);
  for (const GameChallenge& row : DBManager::Instance().GetGameChallengeList(gameID)) {
    // A row without a single limit would pass all the checks below and pay for nothing.
    if (row.BestTry < 0 && row.BestTime < 0 && row.BestAction < 0) continue;
    // The count includes this try, and a limit of 0 means "without a retry".
    if (row.BestTry >= 0 && tries > std::max(row.BestTry, 1)) continue;
    if (row.BestTime >= 0 && playTime > static_cast<float>(row.BestTime)) continue;
    if (row.BestAction >= 0 && playCount > row.BestAction) continue;
    return row.BonusIQ;
  }
  return 0;
}

// Each popup of the chain that has nothing to show passes straight on to the next.

void GameSceneManager::ClosedClearTalkPop() {
  if (rewards.resquedCat.empty()) return ClosedRescuePop();
  OpenStagePopup<RescuePopSetter>("RescuePop", rewards.resquedCat).SetCallback(&Object(), "ClosedRescuePop");
}

void GameSceneManager::ClosedRescuePop() {
  if (rewards.bonusIQ <= 0) return ClosedIQBonusPop();
  OpenStagePopup<IQBonusPopSetter>("IQBonusPop", rewards.bonusIQ).SetCallback(&Object(), "ClosedIQBonusPop");
}

void GameSceneManager::ClosedIQBonusPop() {
  // Kept so that UseUpBonusGame can switch the popup's button off. A repeated clear gets here as
  // well, with zero rewards and isBonusGame still unset.
  correctPop = OpenStagePopup<CorrectPopSetter>("CorrectPop", IsNone(data.Success) ? "" : data.Success, rewards.prevIQ,
                                                rewards.addedIQ, rewards.bonusIQ, rewards.prevCoin, rewards.addedCoin,
                                                rewards.resquedCat, rewards.isBonusGame);
  correctPop->SetCallback(&Object(), "CallbackBtnGoHome", "CallbackBtnMiniGame", "CallbackBtnNextLevel");
}

// ---- A fail

void GameSceneManager::GameOver(float time, std::string fail_id, bool isEffect) {
  if (Decide()) StartRoutine(PlayFail(time, std::move(fail_id), isEffect));
}

// The routine goes on after its caller has returned, so it takes the text key by value; a view
// could dangle after the first wait.
Routine GameSceneManager::PlayFail(float time, std::string fail_id, bool isEffect) {
  ActOut(gameContent, "Fail");
  if (time > 0) co_await Seconds(time);
  if (isEffect) {
    CreateResultEffect(false, false, gameParent->Position());
    AppManager::Vibration();
  }
  co_await Seconds(kMarkSeconds);

  // A fail without a key skips the lookup and opens the popup with an empty text.
  std::string text = fail_id.empty() ? "" : DBManager::Instance().GetGameFailText(gameID, fail_id);
  if (gameID == 64) text = FormatText(text, gameFailMemo);
  OpenStagePopup<WrongPopSetter>("WrongPop", text)
      .SetCallback(&Object(), "CallbackBtnAdsCatfood", "CallbackBtnRetry", "CallbackBtnSkip");
  BoxManager::Instance().AddUserAction(UserActionID::Failed, 1);
  FirebaseManager::Instance().GameFail(std::to_string(gameID));
}

void GameSceneManager::CallbackBtnRetry() {
  Global::isRetry = true;
  // ChallengeIQ compares this count with BestTry, so the next run is judged with one try more.
  BoxManager::Instance().AddGames_GameTry(gameID);
  DelayLoadGameScene(kLeaveDelay);
  FirebaseManager::Instance().GameContinue(std::to_string(gameID));
}

void GameSceneManager::CallbackBtnSkip() {
  PrepareMapReturn();
  DelayLoadMainScene(kLeaveDelay);
}

}  // namespace oona
