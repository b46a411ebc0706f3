/*
 * Decides whether something that happened in a game clears it, fails it or has no effect on the
 * outcome. Judge picks one table by the kind of report, then walks it from the top for a row with
 * the right game number and name. The rows carry ready-made verdicts, with the text key of a
 * failure and a delay where one is wanted. Adding an outcome therefore means adding a row, and its
 * place matters only among the rows of the same game in that table.
 */
#include "stage/rule_tables.h"

#include <algorithm>
#include <span>

#include "engine/core/text_util.h"

namespace oona {
namespace {

// The tables are built at compile time, so names must be string literals or other text that
// outlives the program's use of them.
struct Rule {
  int game;
  /// Any one of these, separated by spaces.
  std::string_view names;
  Verdict verdict;
};

/// The first rule that matches holds, so this goes last among a game's.
constexpr std::string_view kAny = "*";

// Game 14 shows why the order counts: "Answer17" clears it, and the wildcard below fails every
// other choice. With the two rows swapped, the clear could never be reached. Game 11 has only a
// wildcard, so whatever is selected there fails, with an empty text.
constexpr Rule kSelect[] = {
    {1, "Cat", kClear},
    {5, "InCat3", kClear.After(1)},
    {11, kAny, Fail("")},
    {12, "ScreenCat", kClear},
    {14, "Answer17", kClear},
    {14, kAny, Fail("WhatAnwser")},
    {37, "DoorSuccess", kClear.After(0.5F)},
    {37, "DoorFail", Fail("FireFire").After(0.5F)},
    {44, "Cat", kClear},
};

// Two objects share this row, and knocking on either one clears game 9 after half a second.
constexpr Rule kKnock[] = {
    {9, "Clam ClamBranch", kClear.After(0.5F).NoEffect()},
};

// In game 4 the three near spots and the three far spots fail with different texts, while "Goal"
// clears at once. Game 22 can only be failed by contact, as its clear comes from the time-out
// table.
constexpr Rule kContact[] = {
    {4, "Near1 Near2 Near3", Fail("FoundByThieves1").After(0.5F)},
    {4, "Far1 Far2 Far3", Fail("FoundByThieves2").After(0.5F)},
    {4, "Goal", kClear},
    {22, "Check", Fail("GoAway").After(0.5F)},
};

// A name here is the item, then ">", then what it was used on. It must not contain a space,
// because a space separates alternatives. "Key>DoorArea" stands for both game 26 and game 44, and
// the game number decides which text is shown. No row here clears a game, so a correct use has to
// be reported in another way.
constexpr Rule kUseItem[] = {
    {7, "Money>Group3 Money>Group4", Fail("MeatBurnt").After(2.5F)},
    {7, "Phone>Group1 Phone>Group2", Fail("MeatUnripe").After(0.5F)},
    {26, "Key>DoorArea", Fail("DoorBlocked").After(0.5F)},
    {28, "Cabbage>BowlArea CandyBar>BowlArea Catfood>BowlArea Fish>BowlArea Iceceam>BowlArea Tomato>BowlArea",
     Fail("NotHungry").After(0.5F)},
    {44, "Key>DoorArea", Fail("SurpriseGuard").After(0.5F)},
};

// The same name can mean different things in different games: "AngryUncle" gives one text in game
// 10 and another in game 20. A game may also have only failures here and be cleared through
// another table, as game 51 is through kCustom. Names are compared exactly, including upper and
// lower case, so renaming an action without changing its row loses the verdict.
constexpr Rule kPlayAction[] = {
    {1, "AngryCat", Fail("AngryCat")},
    {2, "DinosourEat", Fail("DinosaurEat")},
    {5, "CatRun", Fail("RunCat")},
    {6, "PrisonHide", kClear},
    {6, "CutAniRed CutAniBlue CutAniGreen", Fail("CutColorLine")},
    {8, "StandAni", kClear},
    {8, "FlippedBox", Fail("WetBox")},
    {8, "UmbrellaBlue", Fail("UseBlueUmbrella")},
    {8, "UmbrellaRed", Fail("UseRedUmbrella")},
    {8, "AllGroup RedGroup BlueGroup", Fail("UmbrellaStand")},
    {9, "ClamFire", Fail("RipeClam").NoEffect()},
    {9, "ClamBreakHammer ClamBreakStone ClamBranchBreakHammer ClamBranchBreakStone", Fail("CrashClam").NoEffect()},
    {10, "Cat", kClear},
    {10, "Uncle", Fail("AngryUncle")},
    {10, "AngryUncle", Fail("TouchBankGroup")},
    {13, "AnswerEnd4", kClear},
    {13, kAny, Fail("WrongPosture")},
    {16, "LeftCat RightCat", kClear},
    {17, "WaterCat", Fail("CatFellInWater").After(1)},
    {20, "RashCat", kClear},
    {20, "AngryBees AngrySnake", Fail("HelpMe")},
    {20, "AngryUncle", Fail("SorryUncle")},
    {24, "Cat", kClear},
    {24, "SafeBody Guard", Fail("WrongPW")},
    {25, "CorrectAni", kClear},
    {25, "WrongAni WrongAni2", Fail("HitArrow")},
    {26, "EscapeAni", kClear},
    {26, "CushionAni", Fail("Trapped")},
    {27, "FireEngine", kClear},
    {27, "BurnedHouseAni", Fail("AllBurned")},
    {28, "CatAni", kClear},
    {28, "LaserPointerAni", Fail("NoBattery")},
    {28, "ThreadAni", Fail("Skein")},
    {29, "CatAni", kClear},
    {29, "EndAni", Fail("SorryUncle2")},
    {29, "DogDoorOpen", Fail("BiteDog")},
    {32, "StarGirl", kClear},
    {32, "BombGirl ShootGirl", Fail("DontBotherMe")},
    {33, "LeftCat CenterCat RightCat", kClear},
    {35, "BallAndDogAni", kClear},
    {38, "BabyAndMom", kClear},
    {38, "BabyCandy", Fail("NopCandy")},
    {38, "BabyRobot", Fail("DontKnow")},
    {38, "BabySyringe", Fail("NotAbuse")},
    {39, "HouseAni", kClear},
    {39, "ManHide", Fail("ManHide")},
    {39, "ManGuard", Fail("ManGuard")},
    {41, "GoodBoy", kClear},
    {41, "BadBoy", Fail("NotHungry")},
    {43, "BoyAngry1 BoyAngry2 BoyAngry3", Fail("ITooBad")},
    {44, "OpenBox", Fail("SurpriseSnake")},
    {45, "Group5", kClear.After(0.5F)},
    {45, "Group2", Fail("EarPlug")},
    {45, "Group3", Fail("Cocoa")},
    {45, "Group4", Fail("Pill")},
    {46, "GoodCat", kClear},
    {46, "HateCat", Fail("HateCandle")},
    {49, "MirrorCat", kClear},
    {49, "RunCat", Fail("NotFlush")},
    {49, "DrinkCat", Fail("DontDrink")},
    {49, "WetCat", Fail("WaterOverflow")},
    {50, "SpaceShipAni", kClear},
    {50, "CactusBadAni", Fail("HateBug")},
    {50, "ScorpionAni", Fail("RunAway")},
    {51, "HotHand", Fail("HotHand")},
    {52, "GhostOff", kClear},
    {53, "RingCatAni", kClear},
    {53, "DoorOpenAni CurtainOpen SofaLeft SofaRight", Fail("Sorry")},
    {54, "RightGo", kClear},
    {54, "LeftGo", Fail("Tiger")},
    {54, "UpGo", Fail("OhTrapped")},
    {55, "DoorOpen", kClear},
    {55, "Guard GuardLeft GuardRight", Fail("TooHard")},
    {57, "ClearAni", kClear},
    {57, "GuardAni2", Fail("GoodJump")},
    {57, "LeftOverAni RightOverAni", Fail("OhDangerous")},
    {58, "HappyMom", kClear},
    {58, "AngryMom", Fail("HelpMe")},
    {59, "BigPangLeftOver BigPangRightOver", Fail("PangOut")},
    {60, "WindowOpen1F", kClear},
    {60, "DoorOpen ElevatorOpen", Fail("Caught")},
    {60, "WindowOpen5F", Fail("ImDead")},
    {61, "MonsterBall", kClear},
    {61, "MonsterPunch", Fail("ItsBad")},
    {61, "TreeGuard SlideGuard", Fail("FoundGuard")},
    {62, "ManOver", Fail("AllPoured")},
    {63, "BearOK", kClear},
    {63, "BearBad", Fail("DontEat")},
    {65, "LionEat", kClear},
    {65, "LionBore", Fail("DontEat")},
    {65, "LionBite", Fail("BitedHand")},
    {66, "GroupGood", kClear},
    {66, "GroupBad", Fail("BeCarefully")},
    {68, "OonaOK OonaOKRvs", kClear},
    {68, "OonaRun OonaRunRvs", Fail("RunSnake")},
    {70, "OonaGoal CatEscape", kClear},
    {70, "CatBlock", Fail("CatBlocked")},
    {73, "Card1 Card2 Card3 Card4", Fail("IsThisCat")},
    {74, "ClearRope", kClear},
    {74, "FallCat", Fail("CatsGone")},
    {74, "TimeOver", Fail("CatsGone2")},
    {74, "UsedRope", Fail("ShesGone")},
    {75, "RunGuard", kClear},
    {75, "FindGuard", Fail("SorryHide")},
    {75, "FindGuard2", Fail("IWasFound")},
    {76, "FindEnd", kClear},
    {76, "DoorOpenEnd", Fail("GoAwayDog")},
    {76, "PotUpEnd", Fail("ItSpilled")},
    {77, "CamperClear", kClear},
    {77, "OutEndCat", Fail("BackOutCat")},
    {77, "InEndCat", Fail("BackInCat")},
    {78, "CarrotHorse", kClear},
    {78, "AngryHorse", Fail("AngryHorse")},
    {78, "StopHorse", Fail("HorseStop")},
    {78, "BananaHorse", Fail("WhyNotRun")},
    {78, "NoneHorse", Fail("NeedObject")},
    {78, "JumpHorse", Fail("WhatAWaste")},
    {79, "ZoomPanel", kClear},
    {79, "ManUmbrella", Fail("UmbrellaError")},
    {79, "ManBag", Fail("BagError")},
    {79, "ManEagle", Fail("EagleError")},
};

// Each row is a wildcard, so the name of the object whose timer ran out makes no difference. For
// these four games it is a failure.
constexpr Rule kObjectTimer[] = {
    {7, kAny, Fail("MeatBurnt")},
    {16, kAny, Fail("IKnew").After(1)},
    {33, kAny, Fail("EasyToTeachCat").After(1)},
    {35, kAny, Fail("CanNotFind").After(0.5F)},
};

// The name is "true" or "false" here, so the game has worked out its own result and the table adds
// only the text and the delay. Some games list one of the two: game 15 has only "false", and games
// 42, 43, 47, 62 and 73 have only "true". The other value then matches no row.
constexpr Rule kCustom[] = {
    {15, "false", Fail("StillCold").After(0.1F)},
    {19, "true", kClear.After(0.5F)},
    {19, "false", Fail("NeedTime")},
    {23, "true", kClear.After(0.5F)},
    {23, "false", Fail("RabbitWin").After(0.5F)},
    {30, "true", kClear},
    {30, "false", Fail("WhyNotFound").NoEffect()},
    {31, "true", kClear.After(1)},
    {31, "false", Fail("WhatDoYouWant").After(0.5F)},
    {36, "true", kClear.After(0.5F)},
    {36, "false", Fail("MyMistake").After(0.5F)},
    {42, "true", kClear.After(0.2F)},
    {43, "true", kClear.After(2.5F)},
    {47, "true", kClear.After(0.5F)},
    {48, "true", kClear.After(0.5F)},
    {48, "false", Fail("CheatingDice").After(0.5F)},
    {51, "true", kClear.After(0.5F)},
    {51, "false", Fail("WrongAge").After(0.5F)},
    {56, "true", kClear.After(0.5F)},
    {56, "false", Fail("WrongNumber").After(0.5F)},
    {59, "true", kClear},
    {59, "false", Fail("PangOut")},
    {62, "true", kClear.After(1)},
    {64, "true", kClear},
    {64, "false", Fail("WrongDay")},
    {67, "true", kClear.After(1)},
    {67, "false", Fail("LadderFail").After(1)},
    {69, "true", kClear.After(1)},
    {69, "false", Fail("ReverseFloor").After(1)},
    {71, "true", kClear.After(0.5F)},
    {71, "false", Fail("ImSorry").After(0.5F)},
    {72, "true", kClear.After(1.5F)},
    {72, "false", Fail("Dangerous").After(1.5F)},
    {73, "true", kClear.After(0.5F)},
};

// Running out of time fails each of these games except 22, where lasting until the end is the way
// to clear it. Game 35 gives the same verdict here as in kObjectTimer, so it does not matter which
// of the two is reported.
constexpr Rule kTimeOut[] = {
    {2, kAny, Fail("DinosaurEat")},
    {21, kAny, Fail("AnotherOne")},
    {22, kAny, kClear},
    {35, kAny, Fail("CanNotFind").After(0.5F)},
    {40, kAny, Fail("AvoidMouse")},
    {42, kAny, Fail("HowToHitUp")},
    {52, kAny, Fail("ItsAGhost").After(1.5F)},
    {56, kAny, Fail("TimeOut")},
    {64, kAny, Fail("HeIsGone")},
};

/// In the order of `Report`.
constexpr std::span<const Rule> kRules[] = {kSelect,     kKnock,       kContact, kUseItem,
                                            kPlayAction, kObjectTimer, kCustom,  kTimeOut};

}  // namespace

// In game 14 a selected "Answer17" meets its own row first and clears. A selected "Answer3" passes
// that row, reaches the wildcard and fails with "WhatAnwser".
Verdict Judge(Report report, int gameID, std::string_view name) {
  // The value of the report is used directly as an index, so a new kind of report needs its table
  // at the same position in kRules.
  for (const Rule& rule : kRules[static_cast<size_t>(report)]) {
    if (rule.game != gameID) continue;
    // Names are compared as whole words after the split. "Cat" does not match a row for
    // "AngryCat", and "ClamBranch" is found only because it is listed beside "Clam".
    if (rule.names == kAny || std::ranges::count(Split(rule.names, ' '), name) > 0) return rule.verdict;
  }
  // A game or name without a row gets a default Verdict, so unlisted actions can be reported
  // freely.
  return {};
}

}  // namespace oona
