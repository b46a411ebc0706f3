#pragma once

#include <array>
#include <string>

// The rows of the content database. `kColumns` names a record's fields in their order: see `SqlRecord`.
namespace oona {

/// A stage of a layout: what its row in a new save starts as.
struct StageData {
  int idx = 0;
  int DBCode = 0;
  int Usable = 0;
  int StageID = 0;
  int Parent = 0;
  int Bonus = 0;
  int FixedGame = 0;  ///< 0 binds a free game of `Lv`
  int Retry = 0;      ///< tries for each charge; 0 is no limit
  int Lv = 0;
  std::string ObjImg;
  int Ads = 0;
  std::string Gift;
  std::string Rescue;
  int Review = 0;

  static constexpr std::array kColumns{"idx",   "DBCode", "Usable", "StageID", "Parent", "Bonus",  "FixedGame",
                                       "Retry", "Lv",     "ObjImg", "Ads",     "Gift",   "Rescue", "Review"};
};

/// A game's rules and texts.
struct GameData {
  int idx = 0;
  int DBCode = 0;
  int Usable = 0;
  int GameID = 0;
  int Lv = 0;
  float Timer = 0;  ///< seconds; above 0 the game is timed
  int ObjTitle = 0;
  int OnTitle = 0;  ///< 1 puts the game behind the stage's title
  int ActionLimit = 0;
  int UseInven = 0;
  int UseShake = 0;
  int UsePad = 0;  ///< 0 none, 1 the first joypad, 2 the second
  int UseZoom = 0;
  std::string IfCat;  ///< rescued where the stage's `Rescue` is "o"
  int ObjSatan = 0;   ///< 1 hides the Imp's icon
  std::string Success;
  std::string FailID;
  std::string Fail;
  std::string Hint1;
  std::string Hint2;

  static constexpr std::array kColumns{"idx",      "DBCode",   "Usable",  "GameID",      "Lv",
                                       "Timer",    "ObjTitle", "OnTitle", "ActionLimit", "UseInven",
                                       "UseShake", "UsePad",   "UseZoom", "IfCat",       "ObjSatan",
                                       "Success",  "FailID",   "Fail",    "Hint1",       "Hint2"};
};

/// A page of the talk before or after a game, with its speaker's portrait.
struct GameTalkData {
  int idx = 0;
  int GameID = 0;
  int PageID = 0;
  std::string CharID;
  std::string Emotion;
  int FlipImg = 0;
  int RightPos = 0;
  std::string Text;
  std::string ImgName;  ///< under Sprites/Talk
  int OffsetX = 0;
  int OffsetY = 0;
  int Width = 0;
  int Height = 0;

  static constexpr std::array kColumns{"idx",  "GameID",  "PageID",  "CharID",  "Emotion", "FlipImg", "RightPos",
                                       "Text", "ImgName", "OffsetX", "OffsetY", "Width",   "Height"};
};

using TalkQuiz = GameTalkData;
using TalkClear = GameTalkData;

/// A way to earn more IQ. A threshold below 0 is not set.
struct GameChallenge {
  int idx = 0;
  int GameID = 0;
  int Challenge = 0;
  int BonusIQ = 0;
  int BestTry = 0;
  int BestTime = 0;
  int BestAction = 0;

  static constexpr std::array kColumns{"idx", "GameID", "Challenge", "BonusIQ", "BestTry", "BestTime", "BestAction"};
};

/// What a cat's `NewCats` row starts as.
struct CatData {
  int idx = 0;
  std::string CatID;
  std::string CatType;
  std::string ThemeID;
  int Rare = 0;
  int Draw = 0;
  int Rescued = 0, MoreIQ = 0, Failed = 0, Challenges = 0, ClearLv = 0, DearExps = 0, Spends = 0, MiniPlays = 0,
      MiniWins = 0;
  int Idle1 = 0, Color1 = 0, Idle2 = 0, Color2 = 0, Idle3 = 0, Color3 = 0, Idle4 = 0, Color4 = 0, Idle5 = 0, Color5 = 0;

  static constexpr std::array kColumns{"idx",      "CatID",  "CatType",    "ThemeID", "Rare",     "Draw",   "Rescued",
                                       "MoreIQ",   "Failed", "Challenges", "ClearLv", "DearExps", "Spends", "MiniPlays",
                                       "MiniWins", "Idle1",  "Color1",     "Idle2",   "Color2",   "Idle3",  "Color3",
                                       "Idle4",    "Color4", "Idle5",      "Color5"};
};

/// A cat's two pictures with their sizes, its name and its description.
struct CatImgData {
  int idx = 0;
  std::string CatID;
  std::string Thumb;
  int ThumbW = 0, ThumbH = 0;
  std::string Rescue;
  int RescueW = 0, RescueH = 0;
  std::string Name;
  std::string Comment;

  static constexpr std::array kColumns{"idx",    "CatID",   "Thumb",   "ThumbW", "ThumbH",
                                       "Rescue", "RescueW", "RescueH", "Name",   "Comment"};
};

/// A pose that a cat can learn, and its place in the home.
struct CatIdleData {
  int idx = 0;
  std::string CatID;
  int IdleID = 0;
  int Color = 0;
  int DearLv = 0;  ///< the affection it takes
  int Cost = 0;    ///< in coins
  int PosX = 0, PosY = 0, Width = 0, Height = 0;
  std::string IdleName;

  static constexpr std::array kColumns{"idx",  "CatID", "IdleID", "Color",  "DearLv",  "Cost",
                                       "PosX", "PosY",  "Width",  "Height", "IdleName"};
};

/// The bonus for collecting `NeedCat` cats of a theme.
struct CatThemePriceData {
  int idx = 0;
  int NeedCat = 0;
  std::string ThemeID;
  std::string Item;
  int EA = 0;
  std::string Comment;

  static constexpr std::array kColumns{"idx", "NeedCat", "ThemeID", "Item", "EA", "Comment"};
};

/// The experience that passes an affection level, for each pool.
struct CatDearLimit {
  int idx = 0;
  int DearLv = 0;
  int Fixed = 0;
  int Sp = 0;

  static constexpr std::array kColumns{"idx", "DearLv", "Fixed", "Sp"};
};

/// An outcome of stroking a cat.
struct CatDearRate {
  int idx = 0;
  int DearExp = 0;
  int RateCode = 0;

  static constexpr std::array kColumns{"idx", "DearExp", "RateCode"};
};

/// The cat that stands for one of an old save.
struct CatConvertData {
  int idx = 0;
  std::string CatID;
  std::string ConvertID;

  static constexpr std::array kColumns{"idx", "CatID", "ConvertID"};
};

struct LvToIQ {
  int idx = 0;
  int Lv = 0;
  int IQ = 0;

  static constexpr std::array kColumns{"idx", "Lv", "IQ"};
};

struct LvToCoin {
  int idx = 0;
  int Lv = 0;
  int Coin = 0;

  static constexpr std::array kColumns{"idx", "Lv", "Coin"};
};

/// The percent of each outcome; the rest of 100 loses.
struct RouletteRate {
  int idx = 0;
  int Lv = 0;
  int SPCat = 0;
  int CatfoodX2 = 0;
  int CatfoodX1 = 0;
  int IQX50 = 0;
  int IQX10 = 0;

  static constexpr std::array kColumns{"idx", "Lv", "SPCat", "CatfoodX2", "CatfoodX1", "IQX50", "IQX10"};
};

/// A prize of rock-paper-scissors, or of the random box.
struct RPSResult {
  int idx = 0;
  std::string ItemGroup;
  std::string Item;
  int EA = 0;
  int RateCode = 0;

  static constexpr std::array kColumns{"idx", "ItemGroup", "Item", "EA", "RateCode"};
};

/// The percent chance of winning round `Sequence` after `Win` wins.
struct RPSWinRate {
  int idx = 0;
  int Sequence = 0;
  int Win = 0;
  int WinRate = 0;

  static constexpr std::array kColumns{"idx", "Sequence", "Win", "WinRate"};
};

/// The percent chance of the gift after `Win` wins.
struct RPSGiftRate {
  int idx = 0;
  int Win = 0;
  int GiftRate = 0;

  static constexpr std::array kColumns{"idx", "Win", "GiftRate"};
};

/// A row of the shop.
struct ShopData {
  int idx = 0;
  std::string Extent;  ///< the platform
  std::string ID;
  std::string Icon;  ///< under Sprites/Shop
  int Catfood = 0;
  std::string Text_Kr;

  static constexpr std::array kColumns{"idx", "Extent", "ID", "Icon", "Catfood", "Text_Kr"};
};

/// A reminder's text.
struct PushData {
  int idx = 0;
  int Usable = 0;
  int ID = 0;
  std::string MsgGroup;
  std::string Text;

  static constexpr std::array kColumns{"idx", "Usable", "ID", "MsgGroup", "Text"};
};

}  // namespace oona
