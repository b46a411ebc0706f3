// oona-bench: the figures of the README, taken on the desktop host. It needs a display; `make bench`
// supplies one without a GPU.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/app_manager.h"
#include "app/tov_scene_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/scene/scenes.h"
#include "game/game.h"
#include "host/common/content_folder.h"
#include "host/desktop/desktop_host.h"
#include "meta/map/map_stage_setter.h"

namespace oona {
namespace {

constexpr Vec2 kWindowSize{540, 960};

template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

/// The game in its window, on a save of its own.
class Run {
 public:
  Run() {
    StartGame(host.GetEngine());
    Frame();
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() { RemoveSave(); }

  void RemoveSave() const { std::filesystem::remove_all(folder); }

  /// Finishes start-up, as a player who has seen the prologue and has every cat.
  void Settle() {
    while (!AppManager::Instance().IsLoaded() || Scenes::Get().ActiveName() != "MainScene") host.Step();
    BoxManager& box = BoxManager::Instance();
    box.AddPrologues(1);
    for (const NewCats& cat : box.GetNewCats_List()) box.SetNewCats_Home(cat.CatID);
  }

  void Frame() {
    host.Step();
    host.Draw();
  }

  /// Runs up to the new scene's first picture, drawing none of the loader's waits.
  void Enter(Scene scene) {
    Tov_SceneManager::Instance().LoadScene(scene, true);
    while (Scenes::Get().IsLoading()) host.Step();
    Frame();
  }

  void EnterGame(int game) {
    Global::currentGameID = game;
    Global::currentStageData = BoxManager::Instance().GetStages(1);
    Global::isRetry = true;  // no quiz, so the game runs
    Enter(Scene::Game);
  }

  /// The 99th percentile in milliseconds, once the scene has come to rest.
  double Slowest(bool isDrawn, int samples) {
    for (int i = 0; i < 60; ++i) host.Step();
    Frame();
    std::vector<double> times(samples);
    for (double& time : times) time = Milliseconds([&] { isDrawn ? Frame() : host.Step(); });
    return Percentile(times, 0.99);
  }

 private:
  static std::string MakeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "oona-bench-XXXXXX";
    return mkdtemp(path.data());
  }

  std::string folder = MakeFolder();
  Window window{kWindowSize};
  DesktopHost host{window,
                   {.contentFolders = {InstalledContentFolder()}, .dataFolder = folder, .windowSize = kWindowSize}};
};

std::vector<int> AllGames() {
  std::vector<int> games;
  for (const GameData& game : DBManager::Instance().GetGameDataListAll()) games.push_back(game.GameID);
  return games;
}

/// Reports the largest of a measure over all games, and which game that is.
template <class Measure>
void ReportWorst(benchmark::State& state, const std::string& name, Measure measure) {
  std::pair<double, int> worst;
  for (const int game : AllGames()) worst = std::max(worst, {measure(game), game});
  state.counters[name + "_ms"] = worst.first;
  state.counters[name + "_game"] = worst.second;
}

void ReportScene(benchmark::State& state, Run& run) {
  state.counters["step_p99_ms"] = run.Slowest(false, 3000);
  state.counters["frame_p99_ms"] = run.Slowest(true, 600);
}

void Map(benchmark::State& state, int copies) {
  for ([[maybe_unused]] auto once : state) {
    Run run;
    run.Settle();
    run.Enter(Scene::Main);
    for (const MapStageSetter* node : SceneObject::Find("World")->GetAllInChildren<MapStageSetter>()) {
      SceneObject& world = *node->Object().Parent();
      for (int i = 1; i < copies; ++i) {
        node->Object().Instantiate(&world).SetAnchoredY(node->Object().AnchoredPosition().y +
                                                        world.Size().y * static_cast<float>(i));
      }
    }
    ReportScene(state, run);
  }
}

void FullHome(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    Run run;
    run.Settle();
    run.Enter(Scene::Home);
    ReportScene(state, run);
  }
}

void AllStages(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    Run run;
    run.Settle();
    ReportWorst(state, "load", [&](int game) {
      // From the map, as a player comes, and long after the last stage's pictures have been let go.
      run.Enter(Scene::Main);
      run.Slowest(false, 400);
      run.Frame();
      return Milliseconds([&] { run.EnterGame(game); });
    });
    for (const bool isDrawn : {false, true}) {
      ReportWorst(state, isDrawn ? "frame_p99" : "step_p99", [&](int game) {
        run.EnterGame(game);
        return run.Slowest(isDrawn, isDrawn ? 120 : 400);
      });
    }
  }
}

// ---- What needs a process of its own. The child ends at the moment that is measured.

void Probe(std::string_view what) {
  if (what == "bare") {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, kWindowSize.x, kWindowSize.y, 0), -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    _exit(0);
  }
  Run run;
  if (what == "tour") {
    run.Settle();
    for (const int game : AllGames()) {
      run.Enter(game % 10 == 0 ? Scene::Home : Scene::Main);
      run.Slowest(true, 5);
      run.EnterGame(game);
      run.Slowest(true, 5);
    }
  }
  run.RemoveSave();
  _exit(0);
}

/// The child's peak memory in megabytes.
double Spawn(std::string what) {
  std::string program = "/proc/self/exe";
  std::string option = "--probe";
  const std::array<char*, 4> arguments{program.data(), option.data(), what.data(), nullptr};
  pid_t child = 0;
  int status = -1;
  rusage usage{};
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
    wait4(child, &status, 0, &usage);
  if (status != 0) throw std::runtime_error("the probe \"" + what + "\" failed");
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Process(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    std::vector<double> bare;
    std::vector<double> game;
    for (int i = 0; i < 11; ++i) {
      bare.push_back(Milliseconds([] { Spawn("bare"); }));
      game.push_back(Milliseconds([] { Spawn("first-picture"); }));
    }
    state.counters["bare_start_ms"] = Percentile(bare, 0.5);
    state.counters["start_ratio"] = Percentile(game, 0.5) / Percentile(bare, 0.5);
    state.counters["memory_above_bare_mb"] = Spawn("tour") - Spawn("bare");
  }
}

}  // namespace
}  // namespace oona

int main(int argc, char** argv) {
  using namespace oona;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (argc == 3 && std::string_view(argv[1]) == "--probe") Probe(argv[2]);

  benchmark::Initialize(&argc, argv);
  // First, because a child's peak memory starts from its parent's.
  for (auto* measure :
       {benchmark::RegisterBenchmark("Process", Process), benchmark::RegisterBenchmark("Map", Map, 1),
        benchmark::RegisterBenchmark("MapTimesTen", Map, 10), benchmark::RegisterBenchmark("FullHome", FullHome),
        benchmark::RegisterBenchmark("Stages", AllStages)}) {
    measure->Iterations(1)->Unit(benchmark::kSecond);
  }
  benchmark::RunSpecifiedBenchmarks();
}
