#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace oona {

/// A started routine and where it stands.
struct RoutineState {
  explicit RoutineState(Routine routine);

  Routine root;
  /// The frame to resume: the root's, or that of a routine it awaits.
  Routine::Frame innermost;
  Ref<Component> owner;

  /// Steps left to wait; 0 is the end of the frame.
  int stepsLeft = 0;
  /// The pass of the scheduler that last counted or began the wait.
  int64_t lastPass = 0;

  bool hasBegun = false;
  bool isRunning = false;
  bool isOver = false;
  bool isListed = false;
};

/// Resumes waiting routines in the order they were started.
class Scheduler {
 public:
  /// Runs a new routine up to its first wait; lets a stopped one go on waiting.
  void Run(const std::shared_ptr<RoutineState>& state);
  void BeginWait(RoutineState& state, int steps) const;

  void ResumeTimed();
  void ResumeEndOfFrame();

 private:
  std::vector<std::shared_ptr<RoutineState>> routines;
  int64_t endsOfFrame = 0;
};

}  // namespace oona
