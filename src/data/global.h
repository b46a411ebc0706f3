#pragma once

#include <optional>
#include <string>

#include "data/save_records.h"
#include "engine/core/log.h"

namespace oona {

enum class Scene { BgmNull, None, Title, Main, Home, Game, Loading };

constexpr auto NamesOf(Scene) { return std::array{"BgmNull", "None", "Title", "Main", "Home", "Game", "Loading"}; }

/// What the whole run shares. The initial values are in `Reset`.
struct Global {
  Global() = delete;

  /// Gives everything its initial value, and reads the links from config.yaml.
  static void Reset();

  // The player's settings, mirrored from the save: 1 is on, 0 off.
  static inline float bgmVal, sfxVal, vibrationVal;
  static inline float pushVal, pushAdsVal, pushNightVal;
  static inline std::string LANGUAGE;

  // What one scene hands to the next.
  static inline int currentGameID;
  static inline int currentStageID;                      ///< where Oona stands on the map
  static inline int selectedStageID;                     ///< chosen or in focus on the map; 0 is none
  static inline std::optional<Stages> currentStageData;  ///< the stage being played
  static inline bool isNextMove;                         ///< Oona walks on, after a first clear
  static inline bool isReplay;                           ///< the stage being played was won before
  static inline bool isRetry;                            ///< the stage was reloaded, so its opening talk is skipped
  static inline bool isReviewOn;                         ///< the map is to ask for a review
  static inline int firstClearStageID;                   ///< the latest stage cleared for the first time

  // The state of the run.
  static inline Scene scene;
  static inline std::string shopAdsTime;         ///< when the shop's ad was last watched
  static inline bool isAdsOn;                    ///< an ad is on screen
  static inline bool is1stPermission;            ///< the run's first microphone check has been made
  static inline int target2ndPermissionStageID;  ///< whose first clear brings the second check
  static inline bool isUsableMicrophone;
  static inline bool isOldUser;  ///< keeps the old stage layout, up to `switchStageLimit`

  // Switches of the build. Only tests change them.
  static inline std::string OS;  ///< whose shop rows are shown
  static inline bool isUseDualStage;
  static inline int switchStageLimit;
  static inline bool isUsePermission;
  static inline bool isDebug, isDebugSound;
  static inline bool isSelectableStage;  ///< the map has a field for a stage's number
  static inline bool isFirebaseSkip, isFirebaseDebug;
  static inline bool isNochyTest;  ///< pretends that the screen has a notch
  static inline bool isTestAdMob, isTestPushTime, isDearTimeTest;

  // Links.
  static inline std::string MARKET_URL, REVIEW_URL, LINK_QUILLET_URL, INSTA_OONA_URL, BRISKLANE_URL;
  static inline std::string KAKAO_OONA_EMOTICON_URL, TOV_STORE_URL, LINK_INSTA_RUFFLIN_URL, LINK_INSTA_TOVAROGAMES_URL;

  // Catfood, as it is added to the balance: prices are negative.
  static constexpr int GIFT_CATFOOD = 1;
  static constexpr int FAIL_ADS_CATFOOD = 1;
  static constexpr int HINT_ADS_CATFOOD = 1;
  static constexpr int MINIGAME_CATFOOD = -1;
  static constexpr int HINT1_CATFOOD = -1;
  static constexpr int HINT2_CATFOOD = -2;
  static constexpr int CHARGE_RETRY_CATFOOD = -1;
  static constexpr int GAMESKIP_CATFOOD = -3;
  static constexpr int OPEN_STAGE_CATFOOD = -1;

  /// Minutes between two ads in the shop.
  static constexpr int SHOP_ADS_TIMER_GAP = 5;
  /// Seconds from an ad's result to its reward.
  static constexpr float DELAY_ADS_RESULT = 0.5f;
  /// The version code of a current save.
  static constexpr int DB_VERSION = 6;
};

/// Logs a line while `Global::isDebug` is on.
template <class... Args>
void DebugLog(fmt::format_string<Args...> format, Args&&... args) {
  if (Global::isDebug) Log::Info(format, std::forward<Args>(args)...);
}

}  // namespace oona
