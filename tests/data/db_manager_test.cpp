/*
 * Checks how content rows are read, first on small content with rows added by the test, then on
 * the content that is shipped. The tests on small content cover the choice between two stage
 * layouts and rows whose joined half is missing. Those on shipped content look for gaps: pictures
 * that do not load, names without a row, and rate tables that would leave a draw without a result.
 */
#include "data/db_manager.h"

#include <set>

#include "data/content_text.h"
#include "data/draws.h"
#include "support/databases.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

DBManager& Content() { return DBManager::Instance(); }

class DBManagerTest : public EngineTest {
 protected:
  DBManagerTest() { StartDatabases(); }
};

TEST_F(DBManagerTest, AnOldUserKeepsTheOldLayoutUpToTheLimit) {
  UseSmallContent(options,
                  "INSERT INTO Stage (StageID, Lv, DBCode) VALUES (70, 2, 4), (71, 2, 5);"
                  "INSERT INTO NewStage (StageID) VALUES (70); UPDATE Stage SET DBCode = 3 WHERE StageID < 70");
  // Read afresh on each call, since the answers change with the two global flags set below.
  const auto levels = [] { return std::array{Content().GetStageData(70)->Lv, Content().GetStageData(71)->Lv}; };
  const auto is = [](int id, int lv) { return AllOf(Field(&StageData::StageID, id), Field(&StageData::Lv, lv)); };

  EXPECT_THAT(levels(), ElementsAre(1, 1));
  Global::isOldUser = true;
  // For an old user stage 70 comes from the old layout with level 2, while 71 is past the limit
  // and keeps the new layout's 1.
  EXPECT_THAT(levels(), ElementsAre(2, 1));
  EXPECT_FALSE(Content().GetStageData(4));
  EXPECT_THAT(Content().GetStageList_UpdateTarget(4), ElementsAre(is(70, 2), is(71, 1)));

  Global::isUseDualStage = false;
  EXPECT_THAT(levels(), ElementsAre(2, 2));
  // With the dual layout off, only 71 is a target: its code 5 is above 4, while stage 70 carries 4
  // itself.
  EXPECT_THAT(Content().GetStageList_UpdateTarget(4), ElementsAre(is(71, 2)));
}

TEST_F(DBManagerTest, RowsComeWithOrWithoutTheirJoinedHalf) {
  UseSmallContent(options, R"(
    INSERT INTO GameState (GameID, Timer) VALUES (901, 7.5), (902, 0);
    INSERT INTO GameComment_Kr (GameID, Hint2) VALUES (901, 'look');
    INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (901, 'Box', 'first'), (901, 'Box', 'second');
    INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, Text) VALUES (901, 'Imp', 'Smug', 'a'), (901, 'Nobody', 'Idle', 'b');
    INSERT INTO CatIdle (CatID, IdleID, Cost) VALUES ('Stray', 2, 30), ('Stray', 1, 0);
    INSERT INTO CatIdleText_Kr (CatID, IdleID, IdleName) VALUES ('Stray', 1, 'sit'))");

  EXPECT_EQ(Content().GetGameData(901)->Timer, 7.5f);
  EXPECT_EQ(Content().GetGameData(901)->Hint2, "look");
  EXPECT_EQ(Content().GetGameData(902)->GameID, 902);
  EXPECT_EQ(Content().GetGameFailText(901, "Box"), "first");
  EXPECT_EQ(Content().GetGameFailText(902, "Box"), "");
  // Nobody has no portrait to join with, but the page must still be listed.
  EXPECT_THAT(Content().GetTalkQuizList(901),
              ElementsAre(Field(&GameTalkData::ImgName, "ImpSmug"), Field(&GameTalkData::CharID, "Nobody")));
  EXPECT_THAT(Content().GetTalkClearList(901), IsEmpty());
  // Pose 2 was inserted first and has no row in the text table; it must still come through, with a
  // blank name.
  EXPECT_THAT(Content().GetCatIdleDataList("Stray"),
              ElementsAre(Field(&CatIdleData::IdleName, ""), Field(&CatIdleData::IdleName, "sit")));
  EXPECT_EQ(Content().GetCatIdleData("Stray", "2")->Cost, 30);
}

TEST(DrawByRateTest, TakesTheFirstBoundAboveTheDraw) {
  const std::vector<CatDearRate> rows{{.DearExp = 10, .RateCode = 70}, {.DearExp = 20, .RateCode = 95}};
  // The bounds are cumulative and exclusive: 69 is below 70 and takes the first row, 70 moves on
  // to the second, and 95 finds no bound above it.
  EXPECT_EQ(DrawByRate(rows, 69)->DearExp, 10);
  EXPECT_EQ(DrawByRate(rows, 70)->DearExp, 20);
  EXPECT_FALSE(DrawByRate(rows, 95));
}

// The content that is shipped.

TEST_F(DBManagerTest, EveryCatHasItsPicturesTextsAndATheme) {
  std::multiset<std::string> themes;
  for (const CatData& cat : Content().GetCatList()) {
    const CatImgData info = Content().GetCatInfoData(cat.CatID).value();
    EXPECT_TRUE(Sprite::Load("Sprites/CatBig/" + info.Thumb) && Sprite::Load("Sprites/CatBig/" + info.Rescue));
    EXPECT_FALSE(IsNone(info.Name) || IsNone(info.Comment)) << cat.CatID;
    EXPECT_TRUE(cat.Rare >= 1 && cat.Rare <= 4 && cat.Color1 > 0) << cat.CatID;
    EXPECT_GT(Content().GetCatDearLimit(cat.CatType, 1), 0);
    themes.insert(cat.ThemeID);
  }
  // erase() removes every cat of the theme and returns their number, which must equal NeedCat.
  // What is left after the loop belongs to a theme without a price row.
  for (const CatThemePriceData& theme : Content().GetCatThemePriceList()) {
    // Its header reads "(collected/needed)", which is only natural as a share of the whole group.
    EXPECT_EQ(static_cast<int>(themes.erase(theme.ThemeID)), theme.NeedCat) << theme.ThemeID;
    EXPECT_FALSE(IsNone(theme.Comment));
  }
  EXPECT_THAT(themes, IsEmpty());
}

TEST_F(DBManagerTest, WhatRowsNameExists) {
  const auto list = [](const char* sql) { return Content().Database().Query<std::string>(sql); };
  for (const std::string& path :
       list("SELECT 'Talk/' || ImgName FROM TalkChar UNION SELECT 'Shop/' || Icon FROM ShopItem")) {
    EXPECT_TRUE(Sprite::Load("Sprites/" + path));
  }
  // SQLite works through UNION and EXCEPT from left to right, so all names are gathered first,
  // then the known cats and the special values are taken away. What remains names a cat that does
  // not exist.
  EXPECT_THAT(list("SELECT ConvertID FROM CatConvert UNION SELECT IfCat FROM GameState UNION SELECT Rescue FROM Stage "
                   "UNION SELECT Rescue FROM NewStage EXCEPT SELECT CatID FROM Cat EXCEPT VALUES ('x'), ('o'), ('')"),
              IsEmpty());
  EXPECT_THAT(list("SELECT CharID || Emotion FROM TalkQuiz_kr UNION SELECT CharID || Emotion FROM TalkClear_kr "
                   "EXCEPT SELECT CharID || Emotion FROM TalkChar"),
              IsEmpty());
  EXPECT_THAT(list("SELECT ID FROM UIText_Kr GROUP BY ID HAVING count(*) > 1"), IsEmpty());
}

TEST_F(DBManagerTest, RatesAndTextsCoverEveryCase) {
  // A draw of 99 finds a row only if some bound in the table is above it, and then every smaller
  // draw finds one too.
  EXPECT_TRUE(DrawByRate(Content().GetRPSResultList(), 99));
  EXPECT_TRUE(DrawByRate(Content().GetRandomBoxResultList(), 99));
  EXPECT_TRUE(DrawByRate(Content().GetCatDearRateList(), 99));
  for (int round = 1; round <= 5; ++round) {
    for (int wins = 0; wins < round; ++wins) EXPECT_GT(Content().GetRPSWinRate(round, wins), 0);
    // The gift rate must rise strictly, with round 1 measured against round 0.
    EXPECT_GT(Content().GetRPSGiftRate(round), Content().GetRPSGiftRate(round - 1));
  }
  for (int lv = 1; lv <= 5; ++lv) {
    EXPECT_TRUE(Content().GetLvToIQ(lv) > 0 && Content().GetLvToCoin(lv) > 0 && Content().GetRouletteRate(lv));
  }
  for (const char* group : {"Time12", "Time18"}) EXPECT_THAT(Content().GetPushDataList(group), Not(IsEmpty()));
  EXPECT_THAT(Content().GetShopDataList(), SizeIs(1));
  EXPECT_EQ(UIText("BestTimeInfo", 30, 2), "30초 안에 성공하면 IQ +2");
  EXPECT_EQ(UIText("NoSuchKey"), "");
}

}  // namespace
}  // namespace oona
