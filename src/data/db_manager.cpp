/*
 * Turns each content lookup into SQL, with the values bound as parameters, and runs it through the
 * logging helpers of `DataService`, which hand back filled records. Columns that a statement does
 * not select keep their defaults, so one record type serves both short lists and full lookups.
 * Left joins add texts and pictures without losing rows that have none. Ordering by `idx` keeps
 * lists in content order and decides which row wins when several match a single lookup.
 */
#include "data/db_manager.h"

namespace oona {
namespace {

// The table name is pasted in because SQL cannot bind one as a parameter, so pass fixed names
// only. The trailing space lets callers append their clause directly. `DBCode` is not selected and
// stays 0 in the results, even where a caller filters by it.
std::string SelectStages(std::string_view layout) {
  return fmt::format(
      "SELECT idx, Usable, StageID, Parent, Bonus, FixedGame, Retry, Lv, ObjImg, Ads, Gift, Rescue, Review FROM {} ",
      layout);
}

// `condition` becomes part of the statement, so it must be fixed text with a `?` for each value,
// which the caller then binds.
std::string SelectUsableGames(std::string_view condition) {
  return fmt::format("SELECT idx, Usable, GameID, Lv FROM GameState WHERE Usable = 1 AND {} ORDER BY idx", condition);
}

}  // namespace

// Stages.

std::optional<StageData> DBManager::GetStageData(int stage_id) {
  // With a limit of 70, an old user gets stage 70 from `Stage` and 71 from `NewStage`, while
  // anyone else gets both from `NewStage`. With dual stages off, `Stage` serves everyone.
  const bool isOldLayout = !Global::isUseDualStage || (Global::isOldUser && stage_id <= Global::switchStageLimit);
  return First<StageData>(SelectStages(isOldLayout ? "Stage" : "NewStage") + "WHERE StageID = ? ORDER BY idx",
                          {stage_id});
}

std::vector<StageData> DBManager::GetNewStageList() {
  return Query<StageData>(SelectStages("NewStage") + "ORDER BY idx");
}

std::vector<StageData> DBManager::GetStageList() { return Query<StageData>(SelectStages("Stage") + "ORDER BY idx"); }

std::vector<StageData> DBManager::GetStageList_UpdateTarget(int db_code) {
  if (!Global::isUseDualStage)
    return Query<StageData>(SelectStages("Stage") + "WHERE DBCode > ? ORDER BY idx", {db_code});
  // The numbered parameters let both halves share two bound values. The limit splits the stages so
  // that none comes from both tables: at 70, `Stage` gives those up to 70 and `NewStage` those
  // from 71. The final `ORDER BY` sorts the combined rows, not just the second half.
  return Query<StageData>(SelectStages("Stage") + "WHERE StageID <= ?1 AND DBCode >= ?2 UNION " +
                              SelectStages("NewStage") + "WHERE StageID > ?1 AND DBCode >= ?2 ORDER BY idx",
                          {Global::switchStageLimit, db_code});
}

// Games.

std::optional<GameData> DBManager::GetGameData(int game_id) {
  // A game without a row in `GameComment_Kr` is still returned. Only the texts are taken from that
  // table, so `idx` comes from `GameState` alone.
  return First<GameData>(
      "SELECT gs.*, Success, Hint1, Hint2 FROM GameState gs LEFT JOIN GameComment_Kr kr USING (GameID) "
      "WHERE gs.GameID = ? ORDER BY gs.idx",
      {game_id});
}

std::vector<GameData> DBManager::GetGameDataList(int lv) { return Query<GameData>(SelectUsableGames("Lv = ?"), {lv}); }

// The "true" fills the place after `AND`, leaving `Usable = 1` as the only filter.
std::vector<GameData> DBManager::GetGameDataListAll() { return Query<GameData>(SelectUsableGames("true")); }

std::vector<GameData> DBManager::GetGameDataList_UpdateTarget(int db_code) {
  return Query<GameData>(SelectUsableGames("DBCode >= ?"), {db_code});
}

std::string DBManager::GetGameFailText(int game_id, std::string_view fail_id) {
  // Borrows `GameData` for a row of another table; only its `Fail` is meaningful here.
  return FirstOrBlank<GameData>("SELECT * FROM GameWrong_Kr WHERE GameID = ? AND FailID = ? ORDER BY idx",
                                {game_id, fail_id})
      .Fail;
}

// `table` is pasted into the statement, so it must stay a fixed name, as in the two callers below.
// A portrait is matched by character and emotion together. A page without a match is kept, but two
// `TalkChar` rows for the same pair would repeat the page.
std::vector<GameTalkData> DBManager::ListTalk(std::string_view table, int game_id) {
  return Query<GameTalkData>(
      fmt::format("SELECT talk.*, ImgName, OffsetX, OffsetY, Width, Height FROM {} talk "
                  "LEFT JOIN TalkChar chr USING (CharID, Emotion) WHERE GameID = ? ORDER BY talk.idx",
                  table),
      {game_id});
}

std::vector<GameTalkData> DBManager::GetTalkQuizList(int game_id) { return ListTalk("TalkQuiz_kr", game_id); }

std::vector<GameTalkData> DBManager::GetTalkClearList(int game_id) { return ListTalk("TalkClear_kr", game_id); }

std::vector<GameChallenge> DBManager::GetGameChallengeList(int game_id) {
  return Query<GameChallenge>("SELECT * FROM GameChallenge WHERE GameID = ? ORDER BY idx", {game_id});
}

// A level without a row gives 0, which callers cannot tell from a stored 0.
int DBManager::GetLvToIQ(int lv) {
  return FirstOrBlank<LvToIQ>("SELECT * FROM LvToIQ WHERE Lv = ? ORDER BY idx", {lv}).IQ;
}

int DBManager::GetLvToCoin(int lv) {
  return FirstOrBlank<LvToCoin>("SELECT * FROM LvToCoin WHERE Lv = ? ORDER BY idx", {lv}).Coin;
}

// Cats.

std::vector<CatData> DBManager::GetCatList() {
  // Cats without idle slots stay in the list. A second `CatIdleSlot` row for a cat would list that
  // cat twice.
  return Query<CatData>(
      "SELECT c.*, Idle1, Color1, Idle2, Color2, Idle3, Color3, Idle4, Color4, Idle5, Color5 "
      "FROM Cat c LEFT JOIN CatIdleSlot USING (CatID) ORDER BY c.idx");
}

std::optional<CatData> DBManager::GetCatData(std::string_view cat_id) {
  return First<CatData>("SELECT idx, CatID, Rare FROM Cat WHERE CatID = ? ORDER BY idx", {cat_id});
}

std::optional<CatImgData> DBManager::GetCatImgData(std::string_view cat_id) {
  return First<CatImgData>("SELECT * FROM CatImg WHERE CatID = ? ORDER BY idx", {cat_id});
}

std::optional<CatImgData> DBManager::GetCatInfoData(std::string_view cat_id) {
  return First<CatImgData>(
      "SELECT c.*, Name, Comment FROM CatImg c LEFT JOIN CatText_Kr t USING (CatID) WHERE c.CatID = ? ORDER BY c.idx",
      {cat_id});
}

// Pose names are matched by cat and pose together, since `IdleID` alone does not identify a text.
std::vector<CatIdleData> DBManager::GetCatIdleDataList(std::string_view cat_id) {
  return Query<CatIdleData>(
      "SELECT c.*, IdleName FROM CatIdle c LEFT JOIN CatIdleText_Kr t USING (CatID, IdleID) "
      "WHERE c.CatID = ? ORDER BY c.idx",
      {cat_id});
}

std::optional<CatIdleData> DBManager::GetCatIdleData(std::string_view cat_id, std::string_view idle_id) {
  return First<CatIdleData>("SELECT * FROM CatIdle WHERE CatID = ? AND IdleID = ? ORDER BY idx", {cat_id, idle_id});
}

std::optional<CatConvertData> DBManager::GetCatConvertData(std::string_view cat_id) {
  return First<CatConvertData>("SELECT * FROM CatConvert WHERE CatID = ? ORDER BY idx", {cat_id});
}

std::vector<CatThemePriceData> DBManager::GetCatThemePriceList() {
  return Query<CatThemePriceData>(
      "SELECT c.*, Comment FROM CatThemePrice c LEFT JOIN CatTheme_Kr t USING (ThemeID) ORDER BY c.idx");
}

int DBManager::GetCatDearLimit(std::string_view cat_type, int dear_lv) {
  const auto limit = FirstOrBlank<CatDearLimit>("SELECT * FROM CatDearLimit WHERE DearLv = ? ORDER BY idx", {dear_lv});
  // Every type other than exactly "Fixed" gets the `Sp` limit. A level without a row gives 0 for
  // both.
  return cat_type == "Fixed" ? limit.Fixed : limit.Sp;
}

// `DrawByRate` depends on this order, because it takes the first row whose `RateCode` exceeds the
// draw: with 50, 80 and 100, a draw of 60 gives the second row.
std::vector<CatDearRate> DBManager::GetCatDearRateList() {
  return Query<CatDearRate>("SELECT * FROM CatDearRate ORDER BY idx");
}

// Bonus games, the shop and texts.

std::vector<RPSResult> DBManager::GetRPSResultList() {
  // This table also holds the random box's prizes; the filter keeps the running totals of the two
  // groups apart.
  return Query<RPSResult>("SELECT * FROM RPSResult WHERE ItemGroup = 'RPS' ORDER BY idx");
}

std::vector<RPSResult> DBManager::GetRandomBoxResultList() {
  return Query<RPSResult>("SELECT * FROM RPSResult WHERE ItemGroup = 'Box' ORDER BY idx");
}

// A missing row gives 0, a rate that never succeeds against `DrawPercent`.
int DBManager::GetRPSWinRate(int sequence, int win) {
  return FirstOrBlank<RPSWinRate>("SELECT * FROM RPSWinRate WHERE Sequence = ? AND Win = ? ORDER BY idx",
                                  {sequence, win})
      .WinRate;
}

bool DBManager::HasRPSRates(int rounds) {
  // Round n can be reached with 0 to n - 1 wins, so it needs n rows. Counting distinct pairs keeps
  // a duplicate row from hiding a gap.
  const auto winRates = First<int>(
      "SELECT count(*) FROM (SELECT DISTINCT Sequence, Win FROM RPSWinRate WHERE Sequence <= ? AND Win BETWEEN 0 AND "
      "Sequence - 1)",
      {rounds});
  const auto giftRates = First<int>("SELECT count(DISTINCT Win) FROM RPSGiftRate WHERE Win BETWEEN 0 AND ?", {rounds});
  // Three rounds need 1 + 2 + 3 = 6 win rates, and 4 gift rates for 0 to 3 wins. An empty optional
  // equals no number, so a count without a result also gives false.
  return winRates == rounds * (rounds + 1) / 2 && giftRates == rounds + 1;
}

int DBManager::GetRPSGiftRate(int win) {
  return FirstOrBlank<RPSGiftRate>("SELECT * FROM RPSGiftRate WHERE Win = ? ORDER BY idx", {win}).GiftRate;
}

std::optional<RouletteRate> DBManager::GetRouletteRate(int lv) {
  return First<RouletteRate>("SELECT * FROM RouletteRate WHERE Lv = ? ORDER BY idx", {lv});
}

std::vector<ShopData> DBManager::GetShopDataList() {
  // `Extent` has to equal `Global::OS` for a row to be listed; without a match the list is empty.
  return Query<ShopData>("SELECT * FROM ShopItem WHERE Extent = ? ORDER BY idx", {Global::OS});
}

std::string DBManager::GetUIText(std::string_view txt_id) {
  // Reads a single column straight into a string, so no record type is needed.
  return FirstOrBlank<std::string>("SELECT Text FROM UIText_Kr WHERE ID = ? ORDER BY idx", {txt_id});
}

std::vector<PushData> DBManager::GetPushDataList(std::string_view group) {
  return Query<PushData>("SELECT * FROM Push_Kr WHERE MsgGroup = ? AND Usable = 1 ORDER BY idx", {group});
}

}  // namespace oona
