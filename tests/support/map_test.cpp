/*
 * Sets the real scenes on a chain of stages with empty games, and reads the map back as stage
 * numbers, picture names and counts. Start writes templates and rows before the title loads, since
 * the databases must be in place when the game opens them. ReturnFromClear likewise changes the
 * save and Global before it loads the map.
 */
#include "support/map_test.h"

#include "app/tov_scene_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "support/databases.h"

namespace oona {
namespace {

// NewStage must be filled before GameState, which copies its games: stage 12 gets game 112 and is
// usable, stage 13 gets 113 and is not.
constexpr std::string_view kRows = R"(
  DELETE FROM NewStage; DELETE FROM Stage; DELETE FROM GameState;
  WITH RECURSIVE chain (id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM chain WHERE id < 13)
  INSERT INTO NewStage (StageID, Parent, FixedGame, Usable) SELECT id, id - 1, 100 + id, id < 13 FROM chain;
  INSERT INTO GameState (GameID) SELECT FixedGame FROM NewStage;
  INSERT INTO GameState (GameID, Lv) VALUES (201, 2), (202, 2);
  UPDATE ShopItem SET Catfood = 2;
)";

}  // namespace

void MapTest::Start(std::string_view contentSql) {
  for (const int game : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 201, 202}) {
    WriteContent(fmt::format("Prefabs/Game/Game{}.yaml", game), "use: Prefabs/Game/Kit/Stage");
  }
  ChangeContent(options, fmt::format("{}{}", kRows, contentSql));
  Scenes::Get().Load("TitleScene");
  Wait(0.4F);
}

void MapTest::StartOnMap(std::string_view contentSql, int won) {
  Start(contentSql);
  Box().AddPrologues(1);
  for (int stage = 1; stage <= won; ++stage) Box().SetStages_Win(stage);
  Global::selectedStageID = 0;
  Wait(2);
}

void MapTest::EnterMap() const {
  Tov_SceneManager::Instance().LoadScene(Scene::Main, true);
  Wait(2);
}

void MapTest::ReturnFromClear(int stage) const {
  Box().SetStages_Win(stage);
  Global::selectedStageID = stage;
  Global::isNextMove = true;
  EnterMap();
}

void MapTest::TapStage(int stage) const { Press(Node(stage)); }

int MapTest::OonaStage() {
  const SceneObject& oona = Named("Oona");
  // Under node "3" at offset 0 this gives 3; an offset of 0.01 or more means she is still moving.
  return glm::length(oona.LocalPosition()) < 0.01F ? std::stoi(oona.Parent()->Name()) : 0;
}

std::string MapTest::PictureOf(const SceneObject& object) {
  const std::string_view path = object.Require<Image>().sprite.Path();
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  return std::string(path.substr(path.rfind('/') + 1));
}

std::vector<std::string> MapTest::MarksOf(int stage) {
  std::vector<std::string> seen;
  for (const SceneObject* mark : Node(stage).FindDescendant("Marks")->Children()) {
    // A mark faded to alpha 0 is still active but cannot be seen.
    if (mark->IsActiveInHierarchy() && mark->Require<Image>().color.a > 0) seen.push_back(PictureOf(*mark));
  }
  return seen;
}

std::string MapTest::CatfoodShown() { return TextOf(*Named("Catfood").FindDescendant("Count")); }

}  // namespace oona
