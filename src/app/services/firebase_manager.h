#pragma once

#include <string>
#include <string_view>

#include "engine/device/analytics_client.h"
#include "engine/scene/persistent.h"

namespace oona {

/// Analytics: one logger for each event of the game. What is logged before the client is ready is dropped.
class FirebaseManager final : public Persistent<FirebaseManager> {
 public:
  static constexpr const char* kObjectName = "FirebaseManager";

  /// Starts the client, unless it is ready or starting, and then logs how this run began.
  void Init(std::string sign_type, bool is_autoJoin, bool is_update);

  static void Reset();

  void GameStart(std::string_view content) const;
  void StageStart(std::string_view stage_id) const { LogOne("StageStart", "stageID", stage_id); }
  void GameFail(std::string_view game_id) const { LogOne("GameFail", "gameID", game_id); }
  void GameContinue(std::string_view game_id) const { LogOne("GameContinue", "gameID", game_id); }
  void GameHint(std::string_view game_id) const;
  void CatCollect(std::string_view cat_id) const { LogOne("CatCollect", "catID", cat_id); }
  /// Source and amount, as in "Gift_1".
  void AddCatfood(std::string_view action_ea) const { LogOne("AddCatfood", "action_ea", action_ea); }
  void RoulettePlay(bool isCatfood) const;
  void AdsView(std::string_view ads_position) const { LogOne("AdsView", "adsPosition", ads_position); }
  void AdsRewarded(std::string_view ads_position) const { LogOne("AdsRewarded", "adsPosition", ads_position); }
  void ActionType(std::string_view action) const { LogOne("ActionType", "action", action); }

 private:
  void OnApplicationPause(bool isPaused) override;

  Routine CheckDependencies();
  void InitializeFirebase();
  void Join() const;
  void AppUpdate(std::string_view to_version) const { LogOne("AppUpdate", "toVersion", to_version); }
  void Starting() const { LogEvent(AnalyticsClient::kEventLogin, {}); }

  void LogEvent(std::string_view event, const AnalyticsClient::Parameters& parameters) const;
  void LogOne(std::string_view event, const char* parameter, std::string_view value) const;
  void LogCatfoodSpent(const char* item) const;

  RoutineHandle coCheck;
  bool firebaseInitialized = false;
  std::string signType = "Normal";
  bool isAutoJoin = false;
  bool isUpdate = false;
};

}  // namespace oona
