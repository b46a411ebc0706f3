/*
 * Answers questions about the player's progress and records changes to it, mostly with a single
 * SQL statement per call. No rows are kept in memory between calls, so a getter sees what the last
 * write left in the save. Settings are the exception: they live in Global and are copied to and
 * from one row. No method here opens a transaction, so a caller whose writes must stand or fall
 * together wraps them in a SaveTransaction.
 */
#include "data/box_manager.h"

#include <algorithm>

namespace oona {

// The insert runs only when the update worked and matched no row. A failed update stops here,
// since it doesn't show that the row is missing. A row that is matched but keeps its value still
// counts as changed, so a balance already at 0 is not inserted twice.
void BoxManager::Upsert(std::string_view update, std::string_view insert, SqlParameters parameters) {
  const SqlResult updated = Execute(update, parameters);
  if (updated && updated.changes == 0) Execute(insert, parameters);
}

// Balances and counters.

int BoxManager::GetHavings(HaveID id) {
  return FirstOrBlank<Havings>("SELECT * FROM Havings WHERE ID = ?", {id}).Haves;
}

// Both statements clamp: 5 with a count of -8 becomes 0, and so does a new row begun with -8. The
// result is read back instead of computed, so a failed write returns the amount still stored.
int BoxManager::AddHavings(HaveID id, int count) {
  Upsert("UPDATE Havings SET Haves = max(0, Haves + ?2) WHERE ID = ?1",
         "INSERT INTO Havings (ID, Haves) VALUES (?1, max(0, ?2))", {id, count});
  return GetHavings(id);
}

int BoxManager::GetUserAction(UserActionID id) {
  return FirstOrBlank<UserAction>("SELECT * FROM UserAction WHERE ID = ?", {id}).EA;
}

int BoxManager::AddUserAction(UserActionID id, int count) {
  Upsert("UPDATE UserAction SET EA = EA + ?2 WHERE ID = ?1", "INSERT INTO UserAction (ID, EA) VALUES (?1, ?2)",
         {id, count});
  return GetUserAction(id);
}

std::optional<UserPriced> BoxManager::GetUserPriced(std::string_view id) {
  return First<UserPriced>("SELECT * FROM UserPriced WHERE ID = ?", {id});
}

// The amounts add up, but Item holds just the latest one given.
int BoxManager::AddUserPriced(std::string_view id, std::string_view item, int count) {
  Upsert("UPDATE UserPriced SET Item = ?2, EA = EA + ?3 WHERE ID = ?1",
         "INSERT INTO UserPriced (ID, Item, EA) VALUES (?1, ?2, ?3)", {id, item, count});
  return GetUserPriced(id).value_or(UserPriced{}).EA;
}

// Stages.

std::optional<Stages> BoxManager::GetStages(int stage_id) {
  return First<Stages>("SELECT * FROM Stages WHERE StageID = ?", {stage_id});
}

std::vector<Stages> BoxManager::GetStages_List() { return Query<Stages>("SELECT * FROM Stages"); }

// Win is 0 for an open stage, 1 for a cleared one and 2 for a skipped one, so a skipped stage is
// passed over here and is not counted by GetStages_LastWinStageID either.
int BoxManager::GetStages_FirstClosedStageID() {
  return First<int>("SELECT StageID FROM Stages WHERE Win = 0 AND Usable = 1 ORDER BY StageID LIMIT 1").value_or(1);
}

int BoxManager::GetStages_FirstAdsStageID() {
  return First<int>("SELECT StageID FROM Stages WHERE Ads = 1 AND Usable = 1 ORDER BY StageID LIMIT 1").value_or(1);
}

int BoxManager::GetStages_LastWinStageID() {
  return First<int>("SELECT StageID FROM Stages WHERE Win = 1 AND Usable = 1 ORDER BY StageID DESC LIMIT 1")
      .value_or(1);
}

// The link runs backwards: a stage names its predecessor in Parent. If stage 8 has Parent 7,
// asking for 7 gives 8, provided that 8 is usable and no bonus stage.
int BoxManager::GetStages_NextStageID(int stage_id) {
  return FirstOrBlank<int>("SELECT StageID FROM Stages WHERE Parent = ? AND Bonus = 0 AND Usable = 1", {stage_id});
}

// Writes the stage's half of the pairing. The game's half is SetGames_Stage, and until that is
// called too, GetGames_List_Frees goes on offering the game.
void BoxManager::SetStages_Game(int stage_id, int game_id) {
  Execute("UPDATE Stages SET GameID = ? WHERE StageID = ?", {game_id, stage_id});
}

void BoxManager::SetStages_Win(int stage_id) { Execute("UPDATE Stages SET Win = 1 WHERE StageID = ?", {stage_id}); }

void BoxManager::SetStages_WinToSkip(int stage_id) {
  Execute("UPDATE Stages SET Win = 2 WHERE StageID = ? AND Win <> 1", {stage_id});
}

int BoxManager::GetStages_Retry(int stage_id) { return GetStages(stage_id).value_or(Stages{}).Retry; }

// Test and subtraction are one statement, so the count can't pass below 0: with 1 left the first
// call returns true and the second false. An unknown stage gives false as well.
bool BoxManager::UseStages_Retry(int stage_id) {
  return Execute("UPDATE Stages SET Retry = Retry - 1 WHERE StageID = ? AND Retry > 0", {stage_id}).changes > 0;
}

void BoxManager::SetStages_ChargeRetry(int stage_id, int count) {
  Execute("UPDATE Stages SET Retry = ? WHERE StageID = ?", {count, stage_id});
}

void BoxManager::SetStages_AdsComplete(int stage_id) {
  Execute("UPDATE Stages SET Ads = 0 WHERE StageID = ?", {stage_id});
}

void BoxManager::SetStages_Gift(int stage_id) { Execute("UPDATE Stages SET Gift = 'x' WHERE StageID = ?", {stage_id}); }

void BoxManager::SetStages_ReviewStageOff(int stage_id) {
  Execute("UPDATE Stages SET Review = 0 WHERE StageID = ?", {stage_id});
}

void BoxManager::SetStages_ReviewAllOff() { Execute("UPDATE Stages SET Review = 0 WHERE Review = 1"); }

// Games.

int BoxManager::GetGames_Count() { return FirstOrBlank<int>("SELECT count(*) FROM Games WHERE Usable = 1"); }

int BoxManager::GetGames_GameTry(int game_id) {
  return FirstOrBlank<Games>("SELECT * FROM Games WHERE GameID = ?", {game_id}).GameTry;
}

int BoxManager::GetGames_GameLv(int game_id) {
  return FirstOrBlank<Games>("SELECT * FROM Games WHERE GameID = ?", {game_id}).Lv;
}

std::vector<Games> BoxManager::GetGames_List_Frees(int lv) {
  return Query<Games>("SELECT * FROM Games WHERE Lv = ? AND StageID = 0 AND Usable = 1", {lv});
}

void BoxManager::SetGames_Stage(int game_id, int stage_id) {
  Execute("UPDATE Games SET StageID = ? WHERE GameID = ?", {stage_id, game_id});
}

void BoxManager::AddGames_GameTry(int game_id) {
  Execute("UPDATE Games SET GameTry = GameTry + 1 WHERE GameID = ?", {game_id});
}

// Cats.

std::optional<NewCats> BoxManager::GetNewCats(std::string_view cat_id) {
  return First<NewCats>("SELECT * FROM NewCats WHERE CatID = ?", {cat_id});
}

std::vector<NewCats> BoxManager::GetNewCats_ListAll() {
  return Query<NewCats>("SELECT * FROM NewCats ORDER BY Rare DESC, idx");
}

std::vector<NewCats> BoxManager::GetNewCats_ListThemeGroup() { return Query<NewCats>("SELECT * FROM NewCats"); }

std::vector<NewCats> BoxManager::GetNewCats_List_SP() {
  auto cats = Query<NewCats>("SELECT * FROM NewCats WHERE CatType = 'SP' AND Home = 0");
  if (cats.empty()) return cats;

  // The same member is read on both sides: on a cat it is the amount asked for, on progress the
  // amount reached. A new requirement therefore has to be added here and in GetUnlockProgress.
  constexpr std::array kRequirements{&NewCats::Rescued,    &NewCats::MoreIQ,    &NewCats::Failed,
                                     &NewCats::Challenges, &NewCats::ClearLv,   &NewCats::DearExps,
                                     &NewCats::Spends,     &NewCats::MiniPlays, &NewCats::MiniWins};
  const NewCats progress = GetUnlockProgress();
  // A requirement of 0 asks for nothing, and one unmet requirement is enough to drop the cat. A
  // cat with MoreIQ 50 goes at a balance of 49 and stays at 50.
  std::erase_if(cats, [&](const NewCats& cat) {
    return std::ranges::any_of(kRequirements,
                               [&](auto field) { return cat.*field > 0 && cat.*field > progress.*field; });
  });
  return cats;
}

// MoreIQ is the present balance, not a lifetime total, so a cat can become locked again when the
// balance falls. ClearLv is 1 even before the first win, because that is the fallback of
// GetStages_LastWinStageID.
NewCats BoxManager::GetUnlockProgress() {
  NewCats progress;
  progress.Rescued = static_cast<int>(GetNewCats_List_InHome().size());
  progress.MoreIQ = GetHavings(HaveID::IQ);
  progress.Failed = GetUserAction(UserActionID::Failed);
  progress.Challenges = GetUserAction(UserActionID::Challenges);
  progress.ClearLv = GetStages_LastWinStageID();
  progress.DearExps = GetUserAction(UserActionID::DearExps);
  progress.Spends = GetUserAction(UserActionID::Spends);
  progress.MiniPlays = GetUserAction(UserActionID::MiniPlays);
  progress.MiniWins = GetUserAction(UserActionID::MiniWins);
  return progress;
}

// The condition becomes part of the SQL text, so it should be fixed wording, with values passed as
// parameters. Fields outside the five selected columns are not filled from the save.
std::vector<NewCats> BoxManager::ListCats(std::string_view condition, SqlParameters parameters) {
  return Query<NewCats>(fmt::format("SELECT idx, CatID, CatType, Rare, Draw FROM NewCats WHERE {}", condition),
                        parameters);
}

std::vector<NewCats> BoxManager::GetNewCats_List() { return ListCats("true"); }

std::vector<NewCats> BoxManager::GetNewCats_ListRare(int rare) { return ListCats("Rare = ?", {rare}); }

std::vector<NewCats> BoxManager::GetNewCats_List_RareInHome(int rare) {
  return ListCats("Home = 1 AND Rare = ?", {rare});
}

std::vector<NewCats> BoxManager::GetNewCats_List_InHome() { return ListCats("Home = 1"); }

std::vector<NewCats> BoxManager::GetNewCats_List_Fixed() { return ListCats("CatType = 'Fixed' AND Home = 0"); }

int BoxManager::SumDraw(std::string_view cat_type) {
  return FirstOrBlank<GlobalDB>("SELECT sum(Draw) AS SumCount FROM NewCats WHERE CatType = ? AND Home = 0", {cat_type})
      .SumCount;
}

int BoxManager::GetNewCats_SumDraw_Fixed() { return SumDraw("Fixed"); }

int BoxManager::GetNewCats_SumDraw_SP() { return SumDraw("SP"); }

// A cat that has a row but isn't home yet counts as not existing.
bool BoxManager::IsExistNewCats(std::string_view cat_id) {
  return First<int>("SELECT idx FROM NewCats WHERE CatID = ? AND Home = 1", {cat_id}).has_value();
}

void BoxManager::SetNewCats_Home(std::string_view cat_id) {
  Execute("UPDATE NewCats SET Home = 1 WHERE CatID = ?", {cat_id});
}

// A column name can't be bound as a parameter, so it is built from the slot: 0 writes Color1, 1
// writes Color2. The range check comes first to keep the name to a real column.
void BoxManager::SetNewCats_Idle(std::string_view cat_id, int idle_idx, int idle_color) {
  if (idle_idx < 0 || idle_idx >= NewCats::kIdleSlots) return;
  Execute(fmt::format("UPDATE NewCats SET Color{} = ? WHERE CatID = ?", idle_idx + 1), {idle_color, cat_id});
}

void BoxManager::SetNewCats_DearExp(std::string_view cat_id, int /*lv*/, int exp, int max) {
  const std::optional<NewCats> cat = GetNewCats(cat_id);
  if (!cat) return;
  const int total = cat->DearExp + exp;
  // Reaching max exactly gains nothing yet. With 80 stored and max 100, adding 20 leaves 100 at
  // the same level, while adding 50 gives one level and carries 30 over. Adding 150 also gives one
  // level and stores 130, more than max, for the next call to work on.
  const bool gainsLevel = total > max;
  Execute("UPDATE NewCats SET DearLv = ?, DearExp = ? WHERE CatID = ?",
          {gainsLevel ? cat->DearLv + 1 : cat->DearLv, gainsLevel ? total - max : total, cat_id});
}

// Affection hearts, prologues and settings.

std::vector<DearCats> BoxManager::GetDearCatsList() { return Query<DearCats>("SELECT * FROM DearCats ORDER BY idx"); }

// UsedDear is 1 while the heart waits and 0 once it has been used. A heart already in the slot is
// overwritten.
void BoxManager::SetDearCats(int idx, std::string_view cat_id, std::string_view time) {
  Execute("REPLACE INTO DearCats (idx, CatID, DearTime, UsedDear) VALUES (?, ?, ?, 1)", {idx, cat_id, time});
}

// Matches by cat, not by slot, so hearts of the same cat in several slots are all marked.
void BoxManager::SetDearCats_Used(std::string_view cat_id) {
  Execute("UPDATE DearCats SET UsedDear = 0 WHERE CatID = ?", {cat_id});
}

std::vector<Prologues> BoxManager::GetPrologues_List() { return Query<Prologues>("SELECT * FROM Prologues"); }

void BoxManager::AddPrologues(int id) {
  Execute("INSERT INTO Prologues (ID) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM Prologues WHERE ID = ?1)", {id});
}

void BoxManager::LoadSettings() {
  const auto saved = First<Settings>("SELECT * FROM Settings WHERE idx = 1");
  // Without a saved row Global keeps its present values, and these become the first row.
  if (!saved) return SyncSettings();
  Global::bgmVal = static_cast<float>(saved->BGM);
  Global::sfxVal = static_cast<float>(saved->SFX);
  Global::vibrationVal = static_cast<float>(saved->Vibration);
  Global::pushVal = static_cast<float>(saved->Push);
  Global::pushAdsVal = static_cast<float>(saved->PushAds);
  Global::pushNightVal = static_cast<float>(saved->PushNight);
  Global::LANGUAGE = saved->Language;
}

// REPLACE writes the whole row anew, so a column left out of this list would fall back to its
// default. A new setting needs its place here and in LoadSettings.
void BoxManager::SyncSettings() {
  Execute(
      "REPLACE INTO Settings (idx, BGM, SFX, Vibration, Push, PushAds, PushNight, Language) VALUES (1, ?, ?, ?, ?, ?, "
      "?, ?)",
      {Global::bgmVal, Global::sfxVal, Global::vibrationVal, Global::pushVal, Global::pushAdsVal, Global::pushNightVal,
       Global::LANGUAGE});
}

}  // namespace oona
