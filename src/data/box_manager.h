#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/content_records.h"
#include "data/data_service.h"
#include "data/save_records.h"

namespace oona {

/// The player's save. Changing a row that does not exist does nothing. A write that fails is logged as
/// an error, and whatever is returned is what the save really holds.
class BoxManager final : public DataService<BoxManager> {
 public:
  static constexpr const char* kObjectName = "[Box Manager]";

  // Balances and counters. Each `Add` returns the new amount.

  int GetHavings(HaveID id);
  /// A balance stops at 0.
  int AddHavings(HaveID id, int count);
  int GetUserAction(UserActionID id);
  int AddUserAction(UserActionID id, int count);
  /// None until the theme's bonus has been claimed.
  std::optional<UserPriced> GetUserPriced(std::string_view id);
  int AddUserPriced(std::string_view id, std::string_view item, int count);

  // Stages.

  std::optional<Stages> GetStages(int stage_id);
  std::vector<Stages> GetStages_List();
  /// The first that is neither cleared nor skipped; else 1.
  int GetStages_FirstClosedStageID();
  /// The first that takes an ad; else 1.
  int GetStages_FirstAdsStageID();
  /// The last that was cleared, not skipped; else 1.
  int GetStages_LastWinStageID();
  /// The next on the main chain; else 0.
  int GetStages_NextStageID(int stage_id);
  void SetStages_Game(int stage_id, int game_id);
  void SetStages_Win(int stage_id);
  /// Marks it skipped, unless it is cleared.
  void SetStages_WinToSkip(int stage_id);
  int GetStages_Retry(int stage_id);
  /// Whether a try was used up.
  bool UseStages_Retry(int stage_id);
  void SetStages_ChargeRetry(int stage_id, int count);
  void SetStages_AdsComplete(int stage_id);
  /// Marks its gift as handled.
  void SetStages_Gift(int stage_id);
  void SetStages_ReviewStageOff(int stage_id);
  void SetStages_ReviewAllOff();

  // Games.

  /// How many are usable.
  int GetGames_Count();
  int GetGames_GameTry(int game_id);
  int GetGames_GameLv(int game_id);
  /// The usable games of a level that no stage has taken.
  std::vector<Games> GetGames_List_Frees(int lv);
  void SetGames_Stage(int game_id, int stage_id);
  void AddGames_GameTry(int game_id);

  // Cats.

  std::optional<NewCats> GetNewCats(std::string_view cat_id);
  /// The rarest first.
  std::vector<NewCats> GetNewCats_ListAll();
  std::vector<NewCats> GetNewCats_ListThemeGroup();
  /// The uncollected SP cats that the player has unlocked.
  std::vector<NewCats> GetNewCats_List_SP();
  /// How far the player has come in each of the nine things that unlock a cat, in the fields that ask for them.
  NewCats GetUnlockProgress();
  // These five fill only `idx`, `CatID`, `CatType`, `Rare` and `Draw`.
  std::vector<NewCats> GetNewCats_List();
  std::vector<NewCats> GetNewCats_ListRare(int rare);
  std::vector<NewCats> GetNewCats_List_RareInHome(int rare);
  std::vector<NewCats> GetNewCats_List_InHome();
  /// The uncollected Fixed cats.
  std::vector<NewCats> GetNewCats_List_Fixed();

  int GetNewCats_SumDraw_Fixed();
  /// Over all uncollected SP cats, the locked ones too.
  int GetNewCats_SumDraw_SP();
  /// Whether the cat has been collected.
  bool IsExistNewCats(std::string_view cat_id);
  void SetNewCats_Home(std::string_view cat_id);
  /// Learns the pose in slot `idle_idx`, counted from 0.
  void SetNewCats_Idle(std::string_view cat_id, int idle_idx, int idle_color);
  /// Adds `exp`; going beyond `max` gains one level, and never more. `lv` is not read.
  void SetNewCats_DearExp(std::string_view cat_id, int lv, int exp, int max);

  // Affection hearts, prologues and settings.

  std::vector<DearCats> GetDearCatsList();
  /// Puts a waiting heart in slot `idx`.
  void SetDearCats(int idx, std::string_view cat_id, std::string_view time);
  void SetDearCats_Used(std::string_view cat_id);
  std::vector<Prologues> GetPrologues_List();
  void AddPrologues(int id);
  /// From the save into `Global`.
  void LoadSettings();
  /// From `Global` into the save.
  void SyncSettings();
  /// Leaves the save as it is: nothing in the game erases progress.
  void ResetAll() {}

  // The save's version.

  /// The file could not be read in this run: it was kept under another name and a new save was begun.
  bool WasSaveReplaced() { return Database().WasReplaced(); }
  std::optional<BoxVersion> GetBoxVersion();
  /// The version row. If the save has lost it, it is written again with the code that the save's tables
  /// and rows point to, so that start-up fills, upgrades or leaves the save as it needs. None when that
  /// write fails.
  std::optional<BoxVersion> RecoverBoxVersion();
  int GetCode();
  void SyncBoxVersion(int code, std::string_view version, std::string_view gen_date);
  bool IsOldUser();
  void SyncOldUser(int old_user);

  // The steps of the first fill and of an upgrade.

  // Whether the table was made or dropped. There being nothing to do is no failure.
  bool TryCreateTable_UserCheck();
  bool TryCreateTable_NewCats();
  bool TryCreateTable_UserAction();
  bool TryCreateTable_UserPriced();
  bool TryCreateTable_DearCats();
  bool TryDropTable(std::string_view table_name);

  // Insert the row if it is missing.
  void UpdateSyncStages(const StageData& data);
  void UpdateSyncGames(const GameData& data);
  void UpdateSyncNewCats_Default(const CatData& data);
  /// Takes the stage's place on the map from the content, and keeps the player's progress.
  void AbsoluteUpdateSyncStages(const StageData& data);
  /// Takes the game from the content, and frees it again.
  void AbsoluteUpdateSyncGames(const GameData& data);

  // The cats of a save below code 5.
  std::optional<Cats> GetCats(std::string_view cat_id);
  std::vector<Cats> GetCats_List_OldHome();

 private:
  /// Runs `insert` if `update` met no row. Both take the same numbered parameters.
  void Upsert(std::string_view update, std::string_view insert, SqlParameters parameters);
  std::vector<NewCats> ListCats(std::string_view condition, SqlParameters parameters = {});
  int SumDraw(std::string_view cat_type);
  bool TryCreateTable(std::string_view name, std::string_view columns);
  int InferCode();
};

/// Makes several writes to the save all-or-nothing:
///
///     SaveTransaction purchase;
///     box.AddHavings(HaveID::Catfood, Global::GAMESKIP_CATFOOD);
///     box.SetStages_WinToSkip(stage_id);
///     if (!purchase.Commit()) return;
class SaveTransaction final : public SqlTransaction {
 public:
  SaveTransaction() : SqlTransaction(BoxManager::Instance().Database()) {}
};

}  // namespace oona
