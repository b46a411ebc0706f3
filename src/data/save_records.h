#pragma once

#include <array>
#include <string>
#include <string_view>

// The rows of the save. `kColumns` names a record's fields in their order: see `SqlRecord`. A query
// fills the columns it selects and leaves the others 0 or empty.
namespace oona {

/// The key of a balance. Saves hold these numbers.
enum class HaveID { IQ = 0, Catfood = 1, Coin = 2 };

/// The key of a counter. Saves hold these numbers.
enum class UserActionID { Failed = 0, Challenges = 1, DearExps = 2, Spends = 3, MiniPlays = 4, MiniWins = 5 };

/// How the databases write a time that has never been.
inline constexpr std::string_view kNeverDate = "1900-01-01 00:00:00";

/// A stage of the map.
struct Stages {
  int idx = 0;
  int StageID = 0;
  int Usable = 0;
  int GameID = 0;      ///< 0 until a game is bound
  int Win = 0;         ///< 0 not cleared, 1 cleared, 2 skipped
  int Parent = 0;      ///< the stage that opens this one
  int Bonus = 0;       ///< 1 beside the main chain
  int Retry = 0;       ///< tries left, where they are limited
  int Lv = 0;          ///< the level from which a free game is bound
  std::string ObjImg;  ///< under Sprites/MapObj, shown until the stage is cleared
  int Ads = 0;         ///< 1 while opening it takes an ad
  std::string Gift;
  std::string Rescue;  ///< a cat's id, or "o" for the game's own cat
  int Review = 0;      ///< 1 asks for a review afterwards

  static constexpr std::array kColumns{"idx",   "StageID", "Usable", "GameID", "Win",  "Parent", "Bonus",
                                       "Retry", "Lv",      "ObjImg", "Ads",    "Gift", "Rescue", "Review"};
};

struct Games {
  int idx = 0;
  int GameID = 0;
  int Lv = 0;
  int StageID = 0;  ///< 0 while the game is free
  int GameTry = 0;  ///< tries started

  static constexpr std::array kColumns{"idx", "GameID", "Lv", "StageID", "GameTry"};
};

/// A cat, collected or not.
struct NewCats {
  static constexpr int kIdleSlots = 5;

  int idx = 0;
  std::string CatID;
  std::string CatType;  ///< its pool: "Fixed" or "SP"
  std::string ThemeID;
  int Rare = 0;
  int Draw = 0;  ///< its weight in a draw
  /// What unlocks an SP cat; 0 asks for nothing.
  int Rescued = 0, MoreIQ = 0, Failed = 0, Challenges = 0, ClearLv = 0, DearExps = 0, Spends = 0, MiniPlays = 0,
      MiniWins = 0;
  int Home = 0;  ///< 1 once collected
  int DearLv = 0;
  int DearExp = 0;
  /// Each slot's pose, and its colour once it is learned.
  int Idle1 = 0, Color1 = 0, Idle2 = 0, Color2 = 0, Idle3 = 0, Color3 = 0, Idle4 = 0, Color4 = 0, Idle5 = 0, Color5 = 0;

  /// Slots count from 0.
  int IdleOf(int slot) const { return std::array{Idle1, Idle2, Idle3, Idle4, Idle5}.at(slot); }
  int ColorOf(int slot) const { return std::array{Color1, Color2, Color3, Color4, Color5}.at(slot); }

  static constexpr std::array kColumns{"idx",      "CatID",  "CatType",    "ThemeID", "Rare",     "Draw",   "Rescued",
                                       "MoreIQ",   "Failed", "Challenges", "ClearLv", "DearExps", "Spends", "MiniPlays",
                                       "MiniWins", "Home",   "DearLv",     "DearExp", "Idle1",    "Color1", "Idle2",
                                       "Color2",   "Idle3",  "Color3",     "Idle4",   "Color4",   "Idle5",  "Color5"};
};

/// A slot for an affection heart.
struct DearCats {
  int idx = 0;  ///< the slot, from 0
  std::string CatID;
  std::string DearTime;  ///< when hearts are dealt again
  int UsedDear = 0;      ///< 1 while the heart waits, 0 once collected

  static constexpr std::array kColumns{"idx", "CatID", "DearTime", "UsedDear"};
};

/// A balance.
struct Havings {
  int idx = 0;
  std::string ID;
  int Haves = 0;

  static constexpr std::array kColumns{"idx", "ID", "Haves"};
};

/// A counter.
struct UserAction {
  int idx = 0;
  std::string ID;
  int EA = 0;

  static constexpr std::array kColumns{"idx", "ID", "EA"};
};

/// A theme bonus that has been claimed.
struct UserPriced {
  int idx = 0;
  std::string ID;  ///< the theme
  std::string Item;
  int EA = 0;

  static constexpr std::array kColumns{"idx", "ID", "Item", "EA"};
};

struct UserCheck {
  int idx = 0;
  int OldUser = 0;

  static constexpr std::array kColumns{"idx", "OldUser"};
};

struct Settings {
  int idx = 0;
  int BGM = 0, SFX = 0, Vibration = 0, Push = 0, PushAds = 0, PushNight = 0;
  std::string Language;

  static constexpr std::array kColumns{"idx", "BGM", "SFX", "Vibration", "Push", "PushAds", "PushNight", "Language"};
};

/// Which schema the save has, and which release stamped it when.
struct BoxVersion {
  int idx = 0;
  int Code = 0;
  std::string Version;
  std::string RecDate;

  bool IsNeverFilled() const { return RecDate.empty() || RecDate == kNeverDate; }

  static constexpr std::array kColumns{"idx", "Code", "Version", "RecDate"};
};

/// A prologue that has been shown.
struct Prologues {
  int idx = 0;
  int ID = 0;

  static constexpr std::array kColumns{"idx", "ID"};
};

/// A cat of a save below code 5.
struct Cats {
  int idx = 0;
  std::string CatID;
  std::string CatType;
  int Rare = 0;
  int Draw = 0;
  int Home = 0;

  static constexpr std::array kColumns{"idx", "CatID", "CatType", "Rare", "Draw", "Home"};
};

/// The result of a sum or a count.
struct GlobalDB {
  int idx = 0;
  int SumCount = 0;

  static constexpr std::array kColumns{"idx", "SumCount"};
};

}  // namespace oona
