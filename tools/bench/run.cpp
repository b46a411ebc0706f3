/*
 * Drives the game in its window one step at a time, so that each measure covers a chosen number of
 * steps, drawn or not. A run lives on a temporary folder; settling brings its save to a finished
 * state, after which scenes are entered through the game's own scene manager. Each timed frame
 * includes the driver's work, since drawing is awaited before the clock stops.
 */
#include "bench/run.h"

#include <algorithm>
#include <filesystem>

#include "app/app_manager.h"
#include "app/tov_scene_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/scene/scenes.h"
#include "game/game.h"
#include "host/common/content_folder.h"

namespace oona {
namespace {

std::string MakeFolder() {
  std::string path = std::filesystem::temp_directory_path() / "oona-bench-XXXXXX";
  return mkdtemp(path.data());
}

}  // namespace

// Takes the nearest rank and never interpolates: half of 11 samples gives ceil(5.5) = 6, the sixth
// smallest. Without samples the index wraps around and `at` throws.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

Run::Run()
    : folder(MakeFolder()),
      host(window, {.contentFolders = {InstalledContentFolder()}, .dataFolder = folder, .windowSize = kWindowSize}) {
  host.Open(StartGame);
  AwaitDrawing(window.Renderer());
}

void Run::RemoveSave() const { std::filesystem::remove_all(folder); }

void Run::Settle() {
  while (!AppManager::Instance().IsLoaded() || Scenes::Get().ActiveName() != "MainScene") host.Step();
  BoxManager& box = BoxManager::Instance();
  box.AddPrologues(1);
  for (const NewCats& cat : box.GetNewCats_List()) box.SetNewCats_Home(cat.CatID);
  for (const Stages& stage : box.GetStages_List()) {
    if (stage.Usable == 0) continue;
    box.SetStages_AdsComplete(stage.StageID);
    box.SetStages_Win(stage.StageID);
  }
  box.SetStages_ReviewAllOff();
  Global::selectedStageID = 0;
}

std::vector<int> Run::Games() {
  while (!AppManager::Instance().IsLoaded()) host.Step();
  std::vector<int> games;
  for (const GameData& game : DBManager::Instance().GetGameDataListAll()) games.push_back(game.GameID);
  return games;
}

void Run::Enter(Scene scene) {
  Tov_SceneManager::Instance().LoadScene(scene, true);
  while (Scenes::Get().IsLoading()) host.Step();
  Frame();
}

void Run::EnterGame(int game, bool withQuiz) {
  Global::currentGameID = game;
  Global::currentStageData = BoxManager::Instance().GetStages(1);
  Global::currentStageData->Win = withQuiz ? 0 : 1;
  Enter(Scene::Game);
  while (!SceneObject::Find(fmt::format("Game{}", game))) Frame();
}

void Run::Pass(int steps) {
  // Counts from 1, so 60 steps draw the 10th, 20th and so on, and end on a drawn one.
  for (int step = 1; step <= steps; ++step) step % 10 == 0 ? Frame() : host.Step();
}

double Run::Slowest(bool isDrawn, int steps, Hand hand) {
  std::vector<double> times;
  for (int step = 0; step < steps; ++step) {
    // Outside the timed part, so queueing touches costs the measure nothing.
    hand(step);
    times.push_back(Milliseconds([&] { isDrawn ? Frame() : host.Step(); }));
  }
  return Percentile(times, 0.99);
}

void Run::Frame() {
  host.Step();
  host.Draw();
  AwaitDrawing(window.Renderer());
}

}  // namespace oona
