#include <map>
#include <set>

#include "data/db_manager.h"
#include "data/global.h"
#include "support/game_test.h"

namespace oona {
namespace {

using Campaign = GameTest;

TEST_F(Campaign, EachLayoutHoldsEveryGameOnceWhateverThePoolsDraw) {
  DBManager& content = DBManager::Instance();
  for (const bool isOldUser : {false, true}) {
    Global::isOldUser = isOldUser;
    std::map<int, std::set<int>> freeGames;
    for (const GameData& game : content.GetGameDataListAll()) freeGames[game.Lv].insert(game.GameID);

    std::set<int> pooledLevels;
    for (int id = 1; content.GetStageData(id).value().Usable == 1; ++id) {
      SCOPED_TRACE(fmt::format("stage {}, old user: {}", id, isOldUser));
      const StageData stage = content.GetStageData(id).value();
      std::set<int>& pool = freeGames[stage.Lv];
      ASSERT_FALSE(pool.empty()) << "the level has run dry";
      if (stage.FixedGame == 0) {
        pooledLevels.insert(stage.Lv);
        pool.erase(pool.begin());
      } else {
        EXPECT_FALSE(pooledLevels.contains(stage.Lv)) << "a pool may have handed this game out already";
        EXPECT_EQ(pool.erase(stage.FixedGame), 1U);
      }
    }
    for (const auto& [level, left] : freeGames) EXPECT_THAT(left, ::testing::IsEmpty()) << "level " << level;
  }
}

TEST_F(Campaign, EveryGameHasItsTextsAndAChallenge) {
  DBManager& content = DBManager::Instance();
  for (const GameData& listed : content.GetGameDataListAll()) {
    const GameData game = content.GetGameData(listed.GameID).value();
    for (const std::string& text : {game.Success, game.Hint1, game.Hint2}) EXPECT_GT(text.size(), 1U) << game.GameID;
    EXPECT_FALSE(content.GetGameChallengeList(game.GameID).empty()) << game.GameID;
    EXPECT_FALSE(content.GetTalkQuizList(game.GameID).empty()) << game.GameID;
    for (const auto& pages : {content.GetTalkQuizList(game.GameID), content.GetTalkClearList(game.GameID)}) {
      for (const GameTalkData& page : pages) EXPECT_NE(page.ImgName, "") << "no portrait for: " << page.Text;
    }
  }
}

}  // namespace

}  // namespace oona
