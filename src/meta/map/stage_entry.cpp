// MainSceneManager: what a tap on a stage leads to.

#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "data/global.h"
#include "engine/ui/input_field.h"
#include "meta/map/main_scene_manager.h"
#include "meta/map/map_stage_setter.h"
#include "meta/map/stage_pop_setters.h"

namespace oona {
namespace {

// The link is kept on both records, the game's and the stage's, so the two writes share a
// transaction and neither is stored alone.
void Bind(int game, int stage) {
  auto& box = BoxManager::Instance();
  SaveTransaction transaction;
  box.SetGames_Stage(game, stage);
  box.SetStages_Game(stage, game);
  transaction.Commit();
}

/// The stage's game, which is chosen for good at the first entry; 0 when its level has none left.
int GameFor(const Stages& row, const StageData& layout) {
  if (row.GameID != 0) return row.GameID;
  // A fixed game in the layout comes before the random pick among the level's free games.
  int game = layout.FixedGame;
  if (game == 0) {
    const auto frees = BoxManager::Instance().GetGames_List_Frees(row.Lv);
    if (frees.empty()) return 0;
    game = Random::Pick(frees).GameID;
  }
  Bind(game, row.StageID);
  return game;
}

// The row is read again here, after Bind, so that `currentStageData` already carries the game just
// chosen.
void HandOver(int game, int stage) {
  Global::currentGameID = game;
  Global::selectedStageID = stage;
  Global::currentStageData = BoxManager::Instance().GetStages(stage);
}

}  // namespace

// A stage with no row in the save counts as not passed.
bool MainSceneManager::IsPassed(int stage) {
  const auto row = BoxManager::Instance().GetStages(stage);
  return row && row->Win != 0;
}

void MainSceneManager::ClickedStageAction(int stage) {
  // Two fingers can lift off two stages in the same step.
  if (IsScreenBlocked()) return;

  const auto row = BoxManager::Instance().GetStages(stage);
  // A typed game number is handled ahead of the checks below; an empty field or "0" leaves the tap
  // to the normal path.
  if (row && !inputStage->text.empty() && inputStage->text != "0") return EnterWithTypedGame(*row);
  if (!row || row->Usable != 1) return AnnounceIfComingSoon(stage);
  // Stage 1 is let through without looking at a parent; from stage 2 on, the parent has to be won.
  if (stage >= 2 && !IsPassed(row->Parent)) return DebugLog("Stage {} has not been reached", stage);
  if (row->Ads == 0) return EnterStage(*row);

  // Kept for CompleteBlockedAds, which runs after the popup and finds the stage through it.
  selectedAdsStage = stage;
  CreateBlockedStagePop(stage);
  PlaySfx(SoundCode::SFX_2);
}

void MainSceneManager::EnterStage(const Stages& row) {
  const int stage = row.StageID;
  const StageData layout = DBManager::Instance().GetStageData(stage).value_or(StageData{});
  // The game is bound before the retry check, so a player sent to the charge popup finds the same
  // game on coming back.
  const int game = GameFor(row, layout);
  if (game == 0) return DebugLog("Level {} has no free game for stage {}", row.Lv, stage);
  HandOver(game, stage);

  auto& box = BoxManager::Instance();
  // A retry is used up only when the layout asks for one. If none can be used, the popup opens
  // instead, and the try is not counted.
  if (layout.Retry >= 1 && !box.UseStages_Retry(stage)) return CreateChargeRetryPop(stage);
  box.AddGames_GameTry(game);
  if (row.Win == 1) Global::isReplay = true;
  LoadGameScene();

  FirebaseManager::Instance().GameStart(std::to_string(game));
  FirebaseManager::Instance().StageStart(std::to_string(stage));
}

void MainSceneManager::EnterWithTypedGame(const Stages& row) const {
  const auto game = ParseInt(inputStage->text);
  // Text that is not a number ends the tap here, with no message and nothing stored.
  if (row.Usable != 1 || !game) return;
  // Unlike GameFor, this binds even when the stage already has a game.
  Bind(*game, row.StageID);
  HandOver(*game, row.StageID);
  BoxManager::Instance().AddGames_GameTry(*game);
  LoadGameScene();
}

void MainSceneManager::AnnounceIfComingSoon(int stage) const {
  // The stage may have no row in the save, so its parent is taken from the layout. The notice
  // appears only when that parent is won, that is, at the end of the road.
  const auto layout = DBManager::Instance().GetStageData(stage);
  if (!layout) return;
  const auto parent = BoxManager::Instance().GetStages(layout->Parent);
  if (!parent || parent->Win != 1) return;
  CreateComingSoonPop();
  PlaySfx(SoundCode::SFX_2);
}

// The popup has stored the unlock, together with its price.
Routine MainSceneManager::CompleteBlockedAds() {
  co_await EndOfFrame();
  const auto row = BoxManager::Instance().GetStages(selectedAdsStage);
  const SceneObject* node = FindNode(selectedAdsStage);
  if (!row || !node) co_return;

  auto& unlocked = node->Require<MapStageSetter>();
  // RefreshUI rereads the row but leaves the list of marks as it is, so the ad mark has to be
  // removed separately. Doing it first keeps it out of the redraw.
  unlocked.RemoveAds();
  unlocked.RefreshUI(true);
  // Oona was waiting at the parent, so her walk starts there.
  MoveOona(row->Parent, selectedAdsStage);
  PlaySfx(SoundCode::SFX_6);
}

void MainSceneManager::CreateChargeRetryPop(int stage_id) const {
  OpenPopup<OfferPopup>(Utility::GetPrefabs_Public("ChargeRetryPop"), popupParent, stage_id);
}

void MainSceneManager::CreateBlockedStagePop(int stage_id) const {
  OpenPopup<BlockedStagePopSetter>(Utility::GetPrefabs_MainPopup("BlockedStagePop"), popupParent, stage_id)
      .SetCallback(&Object(), "CallbackBlockedStagePop");
}

void MainSceneManager::CreateComingSoonPop() const {
  OpenPopup<ComingSoonPopSetter>(Utility::GetPrefabs_MainPopup("ComingSoonPop"), popupParent);
}

}  // namespace oona
