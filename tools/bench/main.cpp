// oona-bench: the figures of the README, taken on the desktop host. It needs a display; `make bench`
// supplies one without a GPU.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>

#include "bench/run.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"

namespace oona {
namespace {

// ---- What the player does meanwhile

void Rest(int /*step*/) {}

/// Twice a second a quick stroke, in the direction of `way`, and then the view coasts.
void Flick(int step, Vec2 way) {
  constexpr int kStrokeSteps = 12;
  const int along = step % 30;
  if (along > kStrokeSteps) return;
  const TouchPhase phase = along == 0             ? TouchPhase::Began
                           : along < kStrokeSteps ? TouchPhase::Moved
                                                  : TouchPhase::Ended;
  const int pastMiddle = along - kStrokeSteps / 2;
  Input::Get().QueueTouch({0, phase, Screen::Size() / 2.0F + way * static_cast<float>(pastMiddle) * 70.0F});
}

/// From one end of the map to the other in ten seconds, and back.
void ScrollMap(int step) { Flick(step, {0, step / 600 % 2 == 0 ? 1 : -1}); }

/// Pinches in, looks all around, pinches out and looks around again.
void RoamHome(int step) {
  constexpr int kPinchSteps = 40;
  constexpr std::array<Vec2, 4> kWays{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  const int along = step % 300;
  if (along >= 60) return Flick(along, kWays[along / 60 - 1]);
  if (along > kPinchSteps) return;
  const TouchPhase phase = along == 0 ? TouchPhase::Began : along < kPinchSteps ? TouchPhase::Moved : TouchPhase::Ended;
  const float reach = 120 + 12 * static_cast<float>(step / 300 % 2 == 0 ? along : kPinchSteps - along);
  Input::Get().QueueTouch({0, phase, Screen::Size() / 2.0F - reach});
  Input::Get().QueueTouch({1, phase, Screen::Size() / 2.0F + reach});
}

/// The stage springs up from a third of its size, as a popup does, and comes to rest.
void GrowStage(int step) {
  const float grown = std::min(static_cast<float>(step) / 20, 1.0F);
  SceneObject::Find(fmt::format("Game{}", Global::currentGameID))->SetScale(Vec2(0.3F + 0.7F * grown));
}

// ---- Scenes

void ReportScene(benchmark::State& state, Run& run, Run::Hand hand) {
  run.Pass(60);
  state.counters["frame_p99_ms"] = run.Slowest(true, 600, Rest);
  state.counters["moving_frame_p99_ms"] = run.Slowest(true, 1200, hand);
  state.counters["step_p99_ms"] = std::max(run.Slowest(false, 3000, hand), run.Slowest(false, 3000, Rest));
}

/// Lays more copies of the whole map, with its nodes, tiles and scenery, beyond its end.
void Lengthen(const SceneObject& world, int times) {
  for (SceneObject* layer :
       {world.FindDescendant("Tiles"), world.FindDescendant("Scenery"), world.FindDescendant("Stages")}) {
    for (const SceneObject* item : std::vector(layer->Children().begin(), layer->Children().end())) {
      for (int i = 1; i < times; ++i) {
        item->Instantiate(layer).SetAnchoredY(item->AnchoredPosition().y + world.Size().y * static_cast<float>(i));
      }
    }
  }
}

void Map(benchmark::State& state, int times) {
  for ([[maybe_unused]] auto once : state) {
    Run run;
    run.Settle();
    run.Enter(Scene::Main);
    Lengthen(*SceneObject::Find("World"), times);
    ReportScene(state, run, ScrollMap);
  }
}

void FullHome(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    Run run;
    run.Settle();
    run.Enter(Scene::Home);
    ReportScene(state, run, RoamHome);
  }
}

/// Reports the largest of each measure over all games, and which game that is.
void AllStages(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    std::map<std::string, std::pair<double, int>> worst;
    for (const int game : Run().Games()) {
      const auto note = [&](const char* name, double time) { worst[name] = std::max(worst[name], {time, game}); };
      // A new engine for each, so that none finds a template, picture or glyph that another has left.
      Run run;
      run.Settle();
      run.Enter(Scene::Main);
      note("load", Milliseconds([&] { run.EnterGame(game, true); }));
      run.EnterGame(game, false);
      note("frame_p99", run.Slowest(true, 200, Rest));
      note("step_p99", run.Slowest(false, 400, Rest));
      note("grow_frame_p99", run.Slowest(true, 60, GrowStage));
    }
    for (const auto& [name, measured] : worst) {
      state.counters[name + "_ms"] = measured.first;
      state.counters[name + "_game"] = measured.second;
    }
  }
}

// ---- What needs a process of its own. The child ends at the moment that is measured.

void Probe(std::string_view what) {
  Run run;
  if (what == "first-picture") TellFirstPicture();
  if (what == "tour") {
    run.Settle();
    run.Enter(Scene::Main);
    run.Slowest(true, 600, ScrollMap);
    for (const int game : run.Games()) {
      run.EnterGame(game, true);
      run.Pass(60);
      run.Enter(Scene::Main);
      run.Pass(60);
    }
    run.Enter(Scene::Home);
    run.Slowest(true, 600, RoamHome);
  }
  run.RemoveSave();
  _exit(0);
}

struct Spawned {
  double peakMegabytes = 0;
  /// From the moment it was started to the one that it wrote on its standard output, if it did.
  double milliseconds = 0;
};

/// Runs a program that lies next to this one.
Spawned Spawn(const char* name, std::string what = "") {
  std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
  std::string option = "--probe";
  const std::array<char*, 4> arguments{program.data(), option.data(), what.data(), nullptr};
  std::array<int, 2> told{-1, -1};
  if (pipe(told.data()) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, told[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, told[0]);
  pid_t child = 0;
  int status = -1;
  rusage usage{};
  const auto start = std::chrono::steady_clock::now();
  const bool isStarted = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(told[1]);
  std::string output;
  std::array<char, 64> chunk{};
  for (ssize_t length = 0; isStarted && (length = read(told[0], chunk.data(), chunk.size())) > 0;) {
    output.append(chunk.data(), length);
  }
  close(told[0]);
  if (isStarted) wait4(child, &status, 0, &usage);
  if (status != 0) throw std::runtime_error(program + " " + what + " failed");
  Spawned spawned{.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024};
  if (!output.empty()) {
    // Its last line: the game may have written before.
    output.erase(output.find_last_not_of('\n') + 1);
    const std::chrono::microseconds shown(std::stoll(output.substr(output.find_last_of('\n') + 1)));
    spawned.milliseconds = std::chrono::duration<double, std::milli>(shown - start.time_since_epoch()).count();
  }
  return spawned;
}

void Process(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    std::vector<double> bare;
    std::vector<double> game;
    for (int i = 0; i < 11; ++i) {
      bare.push_back(Spawn("oona-bare-window").milliseconds);
      game.push_back(Spawn("oona-bench", "first-picture").milliseconds);
    }
    state.counters["bare_start_ms"] = Percentile(bare, 0.5);
    state.counters["start_ratio"] = Percentile(game, 0.5) / Percentile(bare, 0.5);
    state.counters["memory_above_bare_mb"] =
        Spawn("oona-bench", "tour").peakMegabytes - Spawn("oona-bare-window").peakMegabytes;
  }
}

}  // namespace
}  // namespace oona

int main(int argc, char** argv) {
  using namespace oona;
  // In the environment, because SDL forgets its hints with each window that a run closes.
  SDL_setenv(SDL_HINT_RENDER_VSYNC, "0", 1);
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
