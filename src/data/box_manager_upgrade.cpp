// The save's version, and the steps that fill a new save or bring an old one up to date.
#include <algorithm>

#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/core/date_time.h"

namespace oona {

// Selecting from a table that doesn't exist is an SQL error, so the table is looked for first. A
// missing table and a missing row both come back as none.
std::optional<BoxVersion> BoxManager::GetBoxVersion() {
  if (!Database().HasTable("BoxVersion")) return std::nullopt;
  return First<BoxVersion>("SELECT * FROM BoxVersion WHERE idx = 1");
}

// A version that is still there is returned untouched. Otherwise the table and its row are written
// in one transaction and read back, so the caller gets what was really stored.
std::optional<BoxVersion> BoxManager::RecoverBoxVersion() {
  if (auto version = GetBoxVersion()) return version;

  SaveTransaction recovery;
  TryCreateTable("BoxVersion", " ('idx' INTEGER PRIMARY KEY, 'Code' INTEGER, 'Version' TEXT, 'RecDate' TEXT)");
  // A save that has the NewCats table but no usable game is taken as never filled, and gets
  // kNeverDate in place of the present time.
  const bool isNeverFilled = Database().HasTable("NewCats") && GetGames_Count() == 0;
  SyncBoxVersion(InferCode(), OONA_VERSION, isNeverFilled ? std::string(kNeverDate) : DateTime::Now().ToString());
  recovery.Commit();
  return GetBoxVersion();
}

// Dates the save by what it lacks, from the oldest sign to the newest. Without UserCheck it is 3
// or 1, depending on a coin row; with UserCheck but no NewCats it is 4. The order matters, since
// the checks further down query NewCats and would fail on a save without it.
int BoxManager::InferCode() {
  if (!Database().HasTable("UserCheck")) {
    // Codes 2 and 3 upgrade alike. Code 1 knew no coins.
    return First<int>("SELECT idx FROM Havings WHERE ID = ?", {HaveID::Coin}) ? 3 : 1;
  }
  if (!Database().HasTable("NewCats")) return 4;

  // Codes 5 and 6 have the same tables. An upgrade frees games and forgets their tries, so it is asked for
  // only when the save lacks something.
  DBManager& content = DBManager::Instance();
  // The save may hold more than the content does, but not less. The two counts come first, so the
  // lookup of stages one by one is reached only when both are met.
  const bool isComplete = GetGames_Count() >= std::ssize(content.GetGameDataListAll()) &&
                          GetNewCats_List().size() >= content.GetCatList().size() &&
                          std::ranges::all_of(content.GetStageList_UpdateTarget(5), [&](const StageData& stage) {
                            // Only the presence of the row counts; its values are not compared
                            // with the content.
                            return GetStages(stage.StageID).has_value();
                          });
  // With 40 cats in the content and 39 in the save the answer is 5, which asks for the upgrade. A
  // complete save gets the current code and keeps its games' tries.
  return isComplete ? Global::DB_VERSION : 5;
}

int BoxManager::GetCode() { return GetBoxVersion().value_or(BoxVersion{}).Code; }

// The fixed idx of 1 keeps this to a single row, replaced at each call.
void BoxManager::SyncBoxVersion(int code, std::string_view version, std::string_view gen_date) {
  Execute("REPLACE INTO BoxVersion (idx, Code, Version, RecDate) VALUES (1, ?, ?, ?)", {code, version, gen_date});
}

bool BoxManager::IsOldUser() { return FirstOrBlank<UserCheck>("SELECT * FROM UserCheck WHERE idx = 1").OldUser != 0; }

void BoxManager::SyncOldUser(int old_user) {
  Execute("REPLACE INTO UserCheck (idx, OldUser) VALUES (1, ?)", {old_user});
}

// content/db/save/schema.sql gives a new save these same tables.

bool BoxManager::TryCreateTable(std::string_view name, std::string_view columns) {
  // An existing table is left alone, whatever its columns. False therefore means either that or a
  // failed CREATE. The columns text follows the name directly and has to bring its own brackets.
  if (Database().HasTable(name)) return false;
  const SqlResult result = Execute(fmt::format("CREATE TABLE '{}'{}", name, columns));
  DebugLog("====================result = {}, error = {}", result.code, result.error);
  return static_cast<bool>(result);
}

bool BoxManager::TryCreateTable_UserCheck() {
  return TryCreateTable("UserCheck",
                        " ('idx' INTEGER NOT NULL, 'OldUser' INTEGER NOT NULL DEFAULT 0, PRIMARY KEY('idx'))");
}

// SetNewCats_Idle builds the names Color1 to Color5 from a slot number, so those columns can't be
// renamed here alone.
bool BoxManager::TryCreateTable_NewCats() {
  return TryCreateTable(
      "NewCats",
      " ( 'idx' INTEGER NOT NULL, 'CatID' TEXT NOT NULL, 'CatType' TEXT NOT NULL DEFAULT 'Fixed', "
      "'ThemeID' TEXT NOT NULL DEFAULT 'x', 'Rare' INTEGER NOT NULL DEFAULT 1, 'Draw' INTEGER NOT NULL DEFAULT 1, "
      "'Rescued' INTEGER NOT NULL DEFAULT 0, 'MoreIQ' INTEGER NOT NULL DEFAULT 0, "
      "'Failed' INTEGER NOT NULL DEFAULT 0, 'Challenges' INTEGER NOT NULL DEFAULT 0, "
      "'ClearLv' INTEGER NOT NULL DEFAULT 0, 'DearExps' INTEGER NOT NULL DEFAULT 0, "
      "'Spends' INTEGER NOT NULL DEFAULT 0, 'MiniPlays' INTEGER NOT NULL DEFAULT 0, "
      "'MiniWins'  INTEGER NOT NULL DEFAULT 0, 'Home' INTEGER NOT NULL DEFAULT 0, "
      "'DearLv' INTEGER NOT NULL DEFAULT 0, 'DearExp' INTEGER NOT NULL DEFAULT 0, "
      "'Idle1' TEXT NOT NULL DEFAULT 'x', 'Color1' INTEGER NOT NULL DEFAULT 0, "
      "'Idle2' TEXT NOT NULL DEFAULT 'x', 'Color2' INTEGER NOT NULL DEFAULT 0, "
      "'Idle3' TEXT NOT NULL DEFAULT 'x', 'Color3' INTEGER NOT NULL DEFAULT 0, "
      "'Idle4' TEXT NOT NULL DEFAULT 'x', 'Color4' INTEGER NOT NULL DEFAULT 0, "
      "'Idle5' TEXT NOT NULL DEFAULT 'x', 'Color5' INTEGER NOT NULL DEFAULT 0, PRIMARY KEY('idx'))");
}

// Nothing in the table makes ID unique. One row to an ID is kept by AddUserAction, which updates
// before it inserts.
bool BoxManager::TryCreateTable_UserAction() {
  return TryCreateTable(
      "UserAction",
      "( 'idx' INTEGER NOT NULL, 'ID' TEXT NOT NULL, 'EA' INTEGER NOT NULL DEFAULT 0, PRIMARY KEY('idx'))");
}

bool BoxManager::TryCreateTable_UserPriced() {
  return TryCreateTable("UserPriced",
                        "( 'idx' INTEGER NOT NULL, 'ID' TEXT NOT NULL, 'Item' TEXT NOT NULL, "
                        "'EA' INTEGER NOT NULL DEFAULT 1, PRIMARY KEY('idx'))");
}

bool BoxManager::TryCreateTable_DearCats() {
  return TryCreateTable("DearCats",
                        "( 'idx' INTEGER NOT NULL, 'CatID' TEXT NOT NULL, "
                        "'DearTime' TEXT NOT NULL DEFAULT '1900-01-01 00:00:00', "
                        "'UsedDear' INTEGER NOT NULL DEFAULT 0, PRIMARY KEY('idx'))");
}

// A table name can't be bound as a parameter, so it is quoted into the statement. A table that
// isn't there gives false.
bool BoxManager::TryDropTable(std::string_view table_name) {
  return Database().HasTable(table_name) && Execute("DROP TABLE " + QuoteSqlName(table_name));
}

// A plain ? takes the next number, so the 11 values fill ?1 to ?11 and the closing ?1 reads the
// StageID again. It must stay first in the list. The two zeros start the stage with no game and no
// win.
void BoxManager::UpdateSyncStages(const StageData& data) {
  Execute(
      "INSERT INTO Stages (StageID, Usable, GameID, Win, Parent, Bonus, Retry, Lv, ObjImg, Ads, Gift, Rescue, Review) "
      "SELECT ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM Stages WHERE StageID = ?1)",
      {data.StageID, data.Usable, data.Parent, data.Bonus, data.Retry, data.Lv, data.ObjImg, data.Ads, data.Gift,
       data.Rescue, data.Review});
}

void BoxManager::UpdateSyncGames(const GameData& data) {
  Execute(
      "INSERT INTO Games (GameID, Usable, Lv, StageID, GameTry) "
      "SELECT ?, ?, ?, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Games WHERE GameID = ?1)",
      {data.GameID, data.Usable, data.Lv});
}

// Home is not listed, so its default of 0 makes the cat uncollected, while DearLv starts at 1 and
// not at the table's 0. Color1 is the one colour taken from the content; the other four stay 0
// until SetNewCats_Idle sets them.
void BoxManager::UpdateSyncNewCats_Default(const CatData& data) {
  Execute(
      "INSERT INTO NewCats (CatID, CatType, ThemeID, Rare, Draw, Rescued, MoreIQ, Failed, Challenges, ClearLv, "
      "DearExps, Spends, MiniPlays, MiniWins, DearLv, Idle1, Idle2, Idle3, Idle4, Idle5, Color1) "
      "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ? "
      "WHERE NOT EXISTS (SELECT 1 FROM NewCats WHERE CatID = ?1)",
      {data.CatID,  data.CatType,    data.ThemeID, data.Rare,     data.Draw,   data.Rescued,   data.MoreIQ,
       data.Failed, data.Challenges, data.ClearLv, data.DearExps, data.Spends, data.MiniPlays, data.MiniWins,
       data.Idle1,  data.Idle2,      data.Idle3,   data.Idle4,    data.Idle5,  data.Color1});
}

// Win, GameID, Ads, Gift and Review are absent from the update, which is how they survive it. A
// stage the save doesn't have is simply inserted.
void BoxManager::AbsoluteUpdateSyncStages(const StageData& data) {
  const std::optional<Stages> saved = GetStages(data.StageID);
  if (!saved) return UpdateSyncStages(data);

  // The saved picture decides both choices. Saved Block3 takes the new retry count but keeps its
  // picture. Saved Block4 takes both, unless the content says Block3: then it takes the count and
  // stays Block4. Other pictures keep both.
  const bool takesRetry = saved->ObjImg == "Block3" || saved->ObjImg == "Block4";
  const bool takesPicture = saved->ObjImg == "Block4" && data.ObjImg != "Block3";
  Execute(
      "UPDATE Stages SET Usable = ?, Parent = ?, Bonus = ?, Lv = ?, Rescue = ?, Retry = ?, ObjImg = ? WHERE StageID = "
      "?",
      {data.Usable, data.Parent, data.Bonus, data.Lv, data.Rescue, takesRetry ? data.Retry : saved->Retry,
       takesPicture ? data.ObjImg : saved->ObjImg, data.StageID});
}

// The insert makes sure there is a row for the update to meet. A game that was already there loses
// its tries and its stage, but the stage's own GameID is not touched.
void BoxManager::AbsoluteUpdateSyncGames(const GameData& data) {
  UpdateSyncGames(data);
  Execute("UPDATE Games SET Usable = ?, Lv = ?, StageID = 0, GameTry = 0 WHERE GameID = ?",
          {data.Usable, data.Lv, data.GameID});
}

std::optional<Cats> BoxManager::GetCats(std::string_view cat_id) {
  return First<Cats>("SELECT * FROM Cats WHERE CatID = ?", {cat_id});
}

// Only the four selected columns are filled. GetCats reads the full row.
std::vector<Cats> BoxManager::GetCats_List_OldHome() {
  return Query<Cats>("SELECT idx, CatID, CatType, Home FROM Cats WHERE Home = 1");
}

}  // namespace oona
