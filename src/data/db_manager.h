#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/content_records.h"
#include "data/data_service.h"

namespace oona {

/// The content database. Lists are in the content's order, and a lookup takes the first row that
/// matches; without one it gives none, 0 or "".
class DBManager final : public DataService<DBManager> {
 public:
  static constexpr const char* kObjectName = "[DB Manager]";

  // Stages.

  /// From the layout that this player has for the stage.
  std::optional<StageData> GetStageData(int stage_id);
  /// The current layout.
  std::vector<StageData> GetNewStageList();
  /// The old layout.
  std::vector<StageData> GetStageList();
  /// What a save of that code has to take over.
  std::vector<StageData> GetStageList_UpdateTarget(int db_code);

  // Games. The lists hold usable games, without their rules and texts.

  std::optional<GameData> GetGameData(int game_id);
  std::vector<GameData> GetGameDataList(int lv);
  std::vector<GameData> GetGameDataListAll();
  std::vector<GameData> GetGameDataList_UpdateTarget(int db_code);
  std::string GetGameFailText(int game_id, std::string_view fail_id);
  std::vector<GameTalkData> GetTalkQuizList(int game_id);
  std::vector<GameTalkData> GetTalkClearList(int game_id);
  std::vector<GameChallenge> GetGameChallengeList(int game_id);
  std::vector<GameChallenge> GetGameChallengeList_ASC(int game_id) { return GetGameChallengeList(game_id); }
  int GetLvToIQ(int lv);
  int GetLvToCoin(int lv);

  // Cats.

  std::vector<CatData> GetCatList();
  /// Only its id and rarity.
  std::optional<CatData> GetCatData(std::string_view cat_id);
  /// Its pictures.
  std::optional<CatImgData> GetCatImgData(std::string_view cat_id);
  /// Its pictures, name and description.
  std::optional<CatImgData> GetCatInfoData(std::string_view cat_id);
  std::vector<CatIdleData> GetCatIdleDataList(std::string_view cat_id);
  /// One pose, without its name.
  std::optional<CatIdleData> GetCatIdleData(std::string_view cat_id, std::string_view idle_id);
  std::optional<CatConvertData> GetCatConvertData(std::string_view cat_id);
  std::vector<CatThemePriceData> GetCatThemePriceList();
  int GetCatDearLimit(std::string_view cat_type, int dear_lv);
  std::vector<CatDearRate> GetCatDearRateList();

  // Bonus games, the shop and texts.

  std::vector<RPSResult> GetRPSResultList();
  std::vector<RPSResult> GetRandomBoxResultList();
  int GetRPSWinRate(int sequence, int win);
  int GetRPSGiftRate(int win);
  /// Whether both have a row for every way that a game of so many rounds can go.
  bool HasRPSRates(int rounds);
  std::optional<RouletteRate> GetRouletteRate(int lv);
  std::vector<ShopData> GetShopDataList();
  std::string GetUIText(std::string_view txt_id);
  /// The usable reminders of "Time12" or "Time18".
  std::vector<PushData> GetPushDataList(std::string_view group);

 private:
  std::vector<GameTalkData> ListTalk(std::string_view table, int game_id);
};

}  // namespace oona
