/*
 * Drives the coroutines that components start. Run lists a routine and takes it to its first wait,
 * BeginWait notes how long that lasts, and two passes resume it, one for counted steps and one for
 * the end of the frame. Nested routines share one RoutineState, whose `innermost` is the frame to
 * resume next.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace oona {

RoutineState::RoutineState(Routine routine) : root(std::move(routine)), innermost(root.frame) {
  innermost.promise().state = this;
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
  RoutineState& state = *frame.promise().state;
  state.innermost = frame.promise().caller;
  if (!state.innermost) state.isOver = true;
  // A nested routine hands control straight back to its caller. After an exception isOver is
  // already set, so the callers are not resumed either.
  if (!state.isOver) return state.innermost;
  state.isRunning = false;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
  state->isOver = true;
  state->owner->Guard([] { throw; });
}

Routine::Frame Routine::await_suspend(Frame caller) const {
  frame.promise().state = caller.promise().state;
  frame.promise().caller = caller;
  frame.promise().state->innermost = frame;
  return frame;
}

void Wait::await_suspend(Routine::Frame frame) const {
  World::Get().Routines().BeginWait(*frame.promise().state, steps);
}

// Zero steps would mean a wait for the end of the frame, hence the minimum of 1.
Wait Seconds(float seconds) { return {{}, std::max(1, Time::StepsFor(seconds))}; }

RoutineHandle::RoutineHandle(Routine routine) : state(std::make_shared<RoutineState>(std::move(routine))) {}

bool RoutineHandle::IsRunning() const { return state && state->isRunning; }

void Scheduler::Run(const std::shared_ptr<RoutineState>& state) {
  state->isRunning = true;
  if (!std::exchange(state->isListed, true)) routines.push_back(state);
  // Only a first run resumes here. A routine that was stopped goes on with the steps it had left.
  if (!std::exchange(state->hasBegun, true)) state->innermost.resume();
}

void Scheduler::BeginWait(RoutineState& state, int steps) const {
  state.stepsLeft = steps;
  // Keeps a wait from counting the pass in which it began: one step requested in step 10 is
  // skipped for the rest of step 10 and runs out in step 11.
  state.lastPass = steps > 0 ? Time::Step() : endsOfFrame;
}

// Both passes go by index: a routine may start others, which grows the list.

void Scheduler::ResumeTimed() {
  const int64_t step = Time::Step();
  for (size_t i = 0; i < routines.size(); ++i) {
    RoutineState& state = *routines[i];
    if (!state.isRunning || state.stepsLeft == 0 || state.lastPass == step) continue;
    if (--state.stepsLeft == 0) state.innermost.resume();
  }
}

void Scheduler::ResumeEndOfFrame() {
  ++endsOfFrame;
  for (size_t i = 0; i < routines.size(); ++i) {
    RoutineState& state = *routines[i];
    if (state.isRunning && state.stepsLeft == 0 && state.lastPass != endsOfFrame) state.innermost.resume();
  }
  // Stopped and finished routines leave the list only after the loop, so its indices stay valid.
  // Clearing isListed lets Run add a stopped one again.
  std::erase_if(routines, [](const auto& state) {
    state->isListed = state->isRunning;
    return !state->isListed;
  });
}

}  // namespace oona
