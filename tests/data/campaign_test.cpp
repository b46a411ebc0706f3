/*
 * Checks the shipped campaign as a whole, walking its stages from 1 to the first that is not
 * usable. A stage either names its game or takes one from the pool of its level, so the tests
 * reason about every game that a pool might yield. Which cats a game shows is read from two
 * sources: the text of its template and clip files, and the images of the loaded template. The
 * stage walks are repeated for new and old users by setting a global flag, on which the layout
 * depends.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "data/db_manager.h"
#include "data/global.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "host/common/content_folder.h"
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
    // value() throws if a stage is absent, so the road has to end in a row that exists and is not
    // usable.
    for (int id = 1; content.GetStageData(id).value().Usable == 1; ++id) {
      SCOPED_TRACE(fmt::format("stage {}, old user: {}", id, isOldUser));
      const StageData stage = content.GetStageData(id).value();
      std::set<int>& pool = freeGames[stage.Lv];
      ASSERT_FALSE(pool.empty()) << "the level has run dry";
      if (stage.FixedGame == 0) {
        pooledLevels.insert(stage.Lv);
        // Play may draw another game, but removing the first will do: only the number left matters
        // once a level has begun to draw, because no fixed game may follow a pooled stage of its
        // level.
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
    // More than one character rules out both an empty text and the filler "x".
    for (const std::string& text : {game.Success, game.Hint1, game.Hint2}) EXPECT_GT(text.size(), 1U) << game.GameID;
    EXPECT_FALSE(content.GetGameChallengeList(game.GameID).empty()) << game.GameID;
    EXPECT_FALSE(content.GetTalkQuizList(game.GameID).empty()) << game.GameID;
    for (const auto& pages : {content.GetTalkQuizList(game.GameID), content.GetTalkClearList(game.GameID)}) {
      for (const GameTalkData& page : pages) EXPECT_NE(page.ImgName, "") << "no portrait for: " << page.Text;
    }
  }
}

/// The coats that an object and all below it show, also those that they take over from other templates.
void CollectCoats(const SceneObject& object, std::set<std::string>& coats) {
  static const std::regex kCoat(R"(Sprites/Cats/(\w+)/)");
  if (const auto* image = object.Get<Image>()) {
    const std::string path(image->sprite.Path());
    // The match points into path, which is why the path is first copied into a named string.
    if (std::smatch match; std::regex_search(path, match, kCoat)) coats.insert(match[1]);
  }
  for (const SceneObject* child : object.Children()) CollectCoats(*child, coats);
}

/// The cats of the collection that a game shows: the coats of its templates, and those that its clips name.
std::set<std::string> CatsShownIn(int game, const std::set<std::string>& collection) {
  namespace fs = std::filesystem;
  const fs::path content = InstalledContentFolder();
  std::vector<fs::path> files{content / fmt::format("Prefabs/Game/Game{}.yaml", game)};
  // A game need not have either folder; its template file is read in any case.
  for (const fs::path& folder :
       {content / "Prefabs/Game" / std::to_string(game), content / "Clips/Game" / std::to_string(game)}) {
    if (fs::is_directory(folder)) {
      for (const auto& entry : fs::recursive_directory_iterator(folder)) files.push_back(entry.path());
    }
  }
  static const std::regex kCoat(R"(Sprites/Cats/(\w+)/)");
  std::set<std::string> coats;
  for (const fs::path& file : files) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string yaml = text.str();
    for (std::sregex_iterator match(yaml.begin(), yaml.end(), kCoat), end; match != end; ++match) {
      coats.insert((*match)[1]);
    }
  }
  // Its own smaller templates are what it makes of them.
  CollectCoats(*Resources::Get().LoadTemplate(fmt::format("Prefabs/Game/Game{}", game)), coats);
  std::set<std::string> shown;
  // Both inputs must be sorted, which std::set provides. Coats outside the collection drop out
  // here.
  std::ranges::set_intersection(coats, collection, std::inserter(shown, shown.end()));
  return shown;
}

bool IsNone(std::string_view text) { return text.empty() || text == "x"; }

// A stage that shows one of the collection's cats rescues that cat, and every cat has a stage of its
// own: no stage draws one at random, which could take the cat that a later stage shows.
TEST_F(Campaign, EachStageRescuesTheCatThatItsGameShows) {
  DBManager& content = DBManager::Instance();
  std::set<std::string> collection;
  for (const CatData& cat : content.GetCatList()) collection.insert(cat.CatID);
  for (const bool isOldUser : {false, true}) {
    Global::isOldUser = isOldUser;
    std::map<int, std::set<int>> pooled;
    for (const GameData& game : content.GetGameDataListAll()) pooled[game.Lv].insert(game.GameID);
    std::vector<StageData> road;
    for (int id = 1; content.GetStageData(id).value().Usable == 1; ++id) road.push_back(*content.GetStageData(id));
    // All fixed games leave the pools before any stage is judged, so what remains at a level is
    // every game that its pooled stages could draw.
    for (const StageData& stage : road) {
      if (stage.FixedGame != 0) pooled[stage.Lv].erase(stage.FixedGame);
    }
    std::map<std::string, int> rescuers;
    for (const StageData& stage : road) {
      const std::set<int> games = stage.FixedGame != 0 ? std::set{stage.FixedGame} : pooled[stage.Lv];
      for (const int id : games) {
        SCOPED_TRACE(fmt::format("stage {}, game {}, old user: {}", stage.StageID, id, isOldUser));
        const std::string ownCat = content.GetGameData(id).value().IfCat;
        // An "o" leaves the rescue to the game: its own cat if it names one, otherwise a random
        // draw, which is rejected below. Any other value is taken as it stands.
        const std::string rescued = stage.Rescue == "o" ? (IsNone(ownCat) ? "a draw" : ownCat) : stage.Rescue;
        const std::set<std::string> shown = CatsShownIn(id, collection);
        EXPECT_LE(shown.size(), 1U) << "it shows several cats of the collection: "
                                    << fmt::format("{}", fmt::join(shown, ", "));
        if (shown.size() == 1) {
          EXPECT_EQ(rescued, *shown.begin()) << "it shows a cat that it does not rescue";
        }
        EXPECT_NE(rescued, "a draw");
        // Counted for each possible game, so a cat met in two stages, or in two games of one pool,
        // reaches 2 and fails the check for exactly one.
        if (!IsNone(rescued)) ++rescuers[rescued];
      }
    }
    // The old layout need not rescue the whole collection, so only the checks inside the loop
    // apply to it.
    if (isOldUser) continue;
    // A cat that no stage rescues is inserted into the map with 0 here and fails as well.
    for (const std::string& cat : collection)
      EXPECT_EQ(rescuers[cat], 1) << cat << " is not rescued by one stage alone";
  }
}

}  // namespace

}  // namespace oona
