/*
 * Runs the bonus games: rock-paper-scissors and the roulette, each entered for Catfood or an ad.
 * The prize of rock-paper-scissors is drawn before the entry is sold and waits in rpsGameResult
 * until GrantPrize takes it; if it is a RandomBox, a second draw replaces it with the content of
 * the box. A game that has started marks the bonus as used and switches off the button of the
 * result popup. Control returns from the popups through methods called by name.
 */
#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "data/draws.h"
#include "meta/bonus/bonus_offers.h"
#include "meta/bonus/roulette_pop_setter.h"
#include "meta/bonus/rps_game_pop_setter.h"
#include "meta/map/gift_pop_setters.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/correct_pop_setter.h"
#include "stage/popups/prize_popups.h"
#include "stage/prize.h"

namespace oona {

// The stage controller's side of the bonus game that follows a first clear.
namespace {

constexpr const char* kEmptyBox = "x";

/// What a won game or an opened box pays. Any other item, the empty box among them, is nothing.
bool IsPaid(std::string_view item) { return item == "SPCat" || item == "Catfood" || item == "Coin"; }

/// Whether every draw finds a row. Nothing may be sold that could end without one.
bool CoversEveryDraw(const std::vector<RPSResult>& rows, std::string_view group) {
  // Tries the draw with 99, the highest roll. Rows that end at a RateCode of 90, say, leave
  // nothing for it to find.
  if (DrawByRate(rows, 99)) return true;
  Log::Error("The {} rows of RPSResult end below a RateCode of 100", group);
  return false;
}

}  // namespace

// Popups call back by name, so each text here must match the one handed to SetCallback.
// CallbackBtnMiniGame, for one, is what the result popup of a clear asks for.
void GameSceneManager::DescribePrizes(Type<GameSceneManager>& type) {
  type.Method("CallbackBtnMiniGame", &GameSceneManager::CallbackBtnMiniGame);
  type.Method("CallbackBtnCatfoodRPSGame", &GameSceneManager::CallbackBtnCatfoodRPSGame);
  type.Method("CallbackBtnAdsRPSGame", &GameSceneManager::CallbackBtnAdsRPSGame);
  type.Method("CallbackEndRPSGamePop", &GameSceneManager::CallbackEndRPSGamePop);
  type.Method("CallbackRandomBoxPop", &GameSceneManager::CallbackRandomBoxPop);
  type.Method("ClosedRescuePop_Oona", &GameSceneManager::ClosedRescuePop_Oona);
  type.Method("CreateTryRoulettePop", &GameSceneManager::CreateTryRoulettePop);
  type.Method("CallbackBtnCatfoodRoulette", &GameSceneManager::CallbackBtnCatfoodRoulette);
  type.Method("CallbackBtnAdsRoulette", &GameSceneManager::CallbackBtnAdsRoulette);
  type.Method("CallbackEndRoulette", &GameSceneManager::CallbackEndRoulette);
}

void GameSceneManager::UseUpBonusGame() {
  isBonusPlayed = true;
  if (correctPop) correctPop->InActiveRouletteButton();
}

// ---- Rock-paper-scissors

void GameSceneManager::CallbackBtnMiniGame() {
  if (isBonusPlayed) return;
  // An offer that is closed and opened again shows the prize already drawn, so reopening it is no
  // way to a better one.
  if (!rpsGameResult) {
    DBManager& content = DBManager::Instance();
    const auto prizes = content.GetRPSResultList();
    // The box's rows are checked now although they are drawn from only after the game: by then the
    // entry is paid, and DrawPrize relies on finding a row.
    if (!CoversEveryDraw(prizes, "RPS") || !CoversEveryDraw(content.GetRandomBoxResultList(), "Box")) return;
    if (!content.HasRPSRates(RPSGamePopSetter::kRounds)) return Log::Error("RPSWinRate or RPSGiftRate lacks a row");
    DrawPrize(prizes, "RandomBox");
  }
  OpenStagePopup<TryRPSGamePopSetter>("TryRPSGamePop", rpsGameResult->Item, rpsGameResult->EA, rpsResultCat)
      .SetCallback(&Object(), "CallbackBtnCatfoodRPSGame", "CallbackBtnAdsRPSGame");
}

// Draws a row and fills both prize fields. When no special cat is left to draw, insteadOfCat takes
// its place with a count of 1: a RandomBox in the game's own draw, the empty box when a box is
// being opened.
void GameSceneManager::DrawPrize(const std::vector<RPSResult>& rows, const char* insteadOfCat) {
  const RPSResult row = DrawByRate(rows).value();
  rpsGameResult.emplace();
  rpsGameResult->Item = row.Item;
  rpsGameResult->EA = row.EA;
  // Only a special cat is drawn: the others are the stages' to rescue.
  rpsResultCat = row.Item == "SPCat" ? DrawCat(CatPool::SP) : "";
  if (row.Item == "SPCat" && rpsResultCat.empty()) {
    rpsGameResult->Item = insteadOfCat;
    rpsGameResult->EA = 1;
  }
}

void GameSceneManager::CreateRPSGamePop(bool is_ads) {
  if (isBonusPlayed) return;
  // The price and the play count are committed together before the game opens. If that fails, a
  // sound plays and the bonus stays unused, so the player can try again.
  SaveTransaction entry;
  if (!is_ads) BoxManager::Instance().AddHavings(HaveID::Catfood, Global::MINIGAME_CATFOOD);
  BoxManager::Instance().AddUserAction(UserActionID::MiniPlays, 1);
  if (!entry.Commit()) return PlaySfx(SoundCode::SFX_9);
  OpenStagePopup<RPSGamePopSetter>("RPSGamePop", is_ads).SetCallback(&Object(), "CallbackEndRPSGamePop");
  UseUpBonusGame();
}

void GameSceneManager::CallbackEndRPSGamePop(const std::string& result) {
  if (result != "OK" || !rpsGameResult) return;
  if (rpsGameResult->Item != "RandomBox") return GrantPrize();
  // Overwrites the RandomBox with what is in it, before the popup opens that needs to know whether
  // the box is empty.
  DrawPrize(DBManager::Instance().GetRandomBoxResultList(), kEmptyBox);
  PlaySfx(SoundCode::SFX_24);
  // The case is ignored, so a content row with "X" means an empty box just like "x".
  CreateRandomBoxPop(ToLower(rpsGameResult->Item) != kEmptyBox);
}

void GameSceneManager::CreateRandomBoxPop(bool isOK) {
  OpenStagePopup<RandomBoxPopSetter>("RandomBoxPop", isOK).SetCallback(&Object(), "CallbackRandomBoxPop");
}

void GameSceneManager::CallbackRandomBoxPop(const std::string& result) {
  // An empty box comes this way too; GrantPrize then clears the result and pays nothing.
  if (result == "next" && rpsGameResult) GrantPrize();
}

void GameSceneManager::GrantPrize() {
  const Prize prize{rpsGameResult->Item, rpsGameResult->EA, rpsResultCat};
  // Cleared before anything is paid, so a callback that arrives twice finds no prize the second
  // time.
  rpsGameResult.reset();
  if (!IsPaid(prize.item)) return;
  SaveTransaction grant;
  prize.Store();
  if (!grant.Commit()) return PlaySfx(SoundCode::SFX_9);

  PlaySfx(SoundCode::SFX_24);
  if (prize.item != "SPCat") return CreateOonaBonusPop(prize.item, prize.count);
  OpenStagePopup<RescuePopSetter>("RescuePop_Oona", prize.cat).SetCallback(&Object(), "ClosedRescuePop_Oona");
  // Reported only after the commit, so a cat that could not be saved is not counted as collected.
  FirebaseManager::Instance().CatCollect(prize.cat);
}

void GameSceneManager::CreateOonaBonusPop(const std::string& item, int count) {
  OpenStagePopup<OonaBonusPopSetter>("OonaBonusPop", item, count);
}

// ---- The roulette, which opens only where content asks for it

void GameSceneManager::CreateTryRoulettePop() {
  OpenStagePopup<TryRoulettePopSetter>("TryRoulettePop")
      .SetCallback(&Object(), "CallbackBtnCatfoodRoulette", "CallbackBtnAdsRoulette");
}

void GameSceneManager::CreateRoulettePop(bool is_ads) {
  const int level = BoxManager::Instance().GetGames_GameLv(Global::currentStageData.value().GameID);
  auto& wheel = OpenStagePopup<RoulettePopSetter>("RoulettePop", level, is_ads);
  wheel.SetCallback(&Object(), "CallbackEndRoulette");
  // A wheel that did not start leaves the bonus open for another attempt.
  if (wheel.HasStarted()) UseUpBonusGame();
}

// Only shows the outcome: any code but "Lose" is turned into an item and a count for the gift
// popup, and nothing is stored here.
void GameSceneManager::CallbackEndRoulette(const std::string& code) {
  PlaySfx(code == "Lose" ? SoundCode::SFX_9 : SoundCode::SFX_24);
  if (code == "Lose") return CreateGiftLosePop();
  const Prize prize = RoulettePopSetter::PrizeOf(code);
  CreateGiftPop(prize.item, prize.count);
}

void GameSceneManager::CreateGiftPop(const std::string& item_code, int count) const {
  OpenPopup<GiftPopSetter>(Utility::GetPrefabs_Public("GiftPop"), popupParent, item_code, count);
}

void GameSceneManager::CreateGiftLosePop() const {
  OpenPopup<GiftLosePopSetter>(Utility::GetPrefabs_Public("GiftLosePop"), popupParent);
}

}  // namespace oona
