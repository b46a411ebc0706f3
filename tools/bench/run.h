#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "bench/bare_window.h"
#include "data/global.h"
#include "host/desktop/desktop_host.h"

namespace oona {

inline constexpr Vec2 kWindowSize{kWindowWidth, kWindowHeight};

template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share);

/// The game in its window, on a save of its own, from its first picture on.
class Run {
 public:
  /// Queues the touches of one step.
  using Hand = void (*)(int step);

  Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() { RemoveSave(); }

  void RemoveSave() const;

  /// Finishes start-up, as a player who has won every stage and has every cat.
  void Settle();
  std::vector<int> Games();

  /// Runs up to the new scene's first picture, drawing none of the loader's waits.
  void Enter(Scene scene);
  /// The game stands still behind its quiz.
  void EnterGame(int game, bool withQuiz);
  /// Lets time go by, showing one step in ten.
  void Pass(int steps);

  /// The 99th percentile of that many steps, in milliseconds.
  double Slowest(bool isDrawn, int steps, Hand hand);

 private:
  void Frame();

  std::string folder;
  Window window{kWindowSize};
  DesktopHost host;
};

}  // namespace oona
