/*
 * Brings the save in line with the content before play starts. Run reads the stored version and
 * takes one of three ways: it fills a save that was never filled, upgrades an older one, or
 * accepts a current one at once. Fill and Upgrade spread their writes over several frames within
 * one transaction, stamp the version near the end and take isReady from Finish, which commits only
 * if no content read has failed.
 */
#include "app/save_preparation.h"

#include "app/fault_notices.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/core/date_time.h"

namespace oona {
namespace {

constexpr int kStartingCatfood = 5;

// The first version code that had each of these.
constexpr int kCodeWithCoins = 2;
constexpr int kCodeWithPermissions = 4;
constexpr int kCodeWithDualStages = 4;
constexpr int kCodeWithNewCats = 5;

// A table that came with a later version; a save whose code is below firstCode gets it through
// create.
struct AddedTable {
  const char* name;
  int firstCode;
  bool (BoxManager::*create)();
};

constexpr std::array<AddedTable, 5> kAddedTables{{
    {"UserCheck", kCodeWithDualStages, &BoxManager::TryCreateTable_UserCheck},
    {"NewCats", kCodeWithNewCats, &BoxManager::TryCreateTable_NewCats},
    {"UserAction", kCodeWithNewCats, &BoxManager::TryCreateTable_UserAction},
    {"UserPriced", kCodeWithNewCats, &BoxManager::TryCreateTable_UserPriced},
    {"DearCats", kCodeWithNewCats, &BoxManager::TryCreateTable_DearCats},
}};

BoxManager& Box() { return BoxManager::Instance(); }
DBManager& Content() { return DBManager::Instance(); }

void AddMissingCats() {
  for (const CatData& cat : Content().GetCatList()) Box().UpdateSyncNewCats_Default(cat);
}

// Carries the cats of the old home over under their new IDs, one each frame. A cat without a
// conversion entry is passed over.
Routine ConvertLegacyCats() {
  const std::vector<Cats> oldCats = Box().GetCats_List_OldHome();
  DebugLog("---==========> old_cats c = {}", oldCats.size());
  for (const Cats& cat : oldCats) {
    if (const auto conversion = Content().GetCatConvertData(cat.CatID)) Box().SetNewCats_Home(conversion->ConvertID);
    co_await NextFrame();
  }
}

void StampVersion() { Box().SyncBoxVersion(Global::DB_VERSION, OONA_VERSION, DateTime::Now().ToString()); }

/// Keeps the work, unless it was done from content that could not be read.
bool Finish(SaveTransaction& transaction) { return Content().Database().FailureCount() == 0 && transaction.Commit(); }

}  // namespace

Routine SavePreparation::Run() {
  const std::optional<BoxVersion> version = Box().RecoverBoxVersion();
  // isReady stays false here, and StartInit gives up on that.
  if (!version) co_return;

  if (version->IsNeverFilled()) {
    // A save that holds games although its version says it was never filled is accepted as it is,
    // with nothing written.
    isReady = Box().GetGames_Count() != 0;
    if (isReady) co_return;
    if (Box().WasSaveReplaced()) co_await FaultNotices::Tell("SaveReplaced");
    co_await Fill();
    co_return;
  }

  DebugLog("----UPDATE v code = {}", version->Code);
  if (version->Code < Global::DB_VERSION) {
    co_await Upgrade(version->Code);
    co_return;
  }
  // Fill and Upgrade work this flag out themselves; a current save has it stored.
  if (Global::isUseDualStage) Global::isOldUser = Box().IsOldUser();
  isReady = true;
}

Routine SavePreparation::Fill() {
  DebugLog("----FIRST----");
  SaveTransaction transaction;

  for (const StageData& stage : Global::isUseDualStage ? Content().GetNewStageList() : Content().GetStageList()) {
    Box().UpdateSyncStages(stage);
  }
  co_await NextFrame();
  for (const GameData& game : Content().GetGameDataListAll()) Box().UpdateSyncGames(game);
  co_await NextFrame();
  AddMissingCats();
  co_await NextFrame();

  Box().AddHavings(HaveID::Catfood, kStartingCatfood);
  Global::isOldUser = false;
  Box().SyncOldUser(0);
  StampVersion();
  // All three flags share one result, so a failed commit does not count as a first start either.
  isReady = isFirstStart = isNewToPermissions = Finish(transaction);
}

Routine SavePreparation::Upgrade(int code) {
  DebugLog("----2ND ~ ----");
  SaveTransaction transaction;

  const std::vector<StageData> stages = Content().GetStageList_UpdateTarget(code);
  DebugLog("----Stage Update c = {}", stages.size());
  for (const StageData& stage : stages) Box().AbsoluteUpdateSyncStages(stage);
  co_await NextFrame();

  const std::vector<GameData> games = Content().GetGameDataList_UpdateTarget(code);
  DebugLog("----Game Update c = {}", games.size());
  for (const GameData& game : games) Box().AbsoluteUpdateSyncGames(game);
  co_await NextFrame();

  for (const AddedTable& table : kAddedTables) {
    // A save of code 4 skips UserCheck and gets the other four tables; one of code 3 gets all
    // five.
    if (code >= table.firstCode) continue;
    if ((Box().*table.create)()) DebugLog("----Make {}", table.name);
    co_await NextFrame();
  }

  // Has to follow the loop above, since a save below code 5 gets its NewCats table only there.
  AddMissingCats();
  co_await NextFrame();
  if (code < kCodeWithNewCats) co_await ConvertLegacyCats();

  // A save from before there were coins receives as many as it has IQ: 30 IQ adds 30 coins.
  if (code < kCodeWithCoins) Box().AddHavings(HaveID::Coin, Box().GetHavings(HaveID::IQ));
  if (Global::isUseDualStage) {
    // Code 3 makes an old user and code 4 does not; only the first case is written to the save.
    Global::isOldUser = code < kCodeWithDualStages;
    if (Global::isOldUser) Box().SyncOldUser(1);
  }
  StampVersion();
  isNewToPermissions = code < kCodeWithPermissions;
  isReady = isUpdated = Finish(transaction);
}

}  // namespace oona
