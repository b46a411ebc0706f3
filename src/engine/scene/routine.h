#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace oona {

class Component;
struct RoutineState;

/// A timed routine: a coroutine that a component starts and the frame loop resumes.
///
/// It waits with `co_await Seconds(t)`, `NextFrame()` or `EndOfFrame()`, or runs another routine to
/// its end with `co_await Other()`. Take arguments by value and objects as `Ref`s: the caller's
/// variables are long gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      static std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static ReturnToCaller final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() const;

    RoutineState* state = nullptr;
    Frame caller;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  static bool await_ready() { return false; }
  Frame await_suspend(Frame caller) const;
  static void await_resume() {}

 private:
  friend struct RoutineState;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// What a routine waits for: a number of steps, or with none the end of the frame.
struct [[nodiscard]] Wait : std::suspend_always {
  int steps = 0;

  void await_suspend(Routine::Frame frame) const;
};

/// At least one step.
Wait Seconds(float seconds);
inline Wait NextFrame() { return {{}, 1}; }
/// At the end of this step; of the next one when that moment has already come.
inline Wait EndOfFrame() { return {{}, 0}; }

/// Holds a routine, so that its component can stop and resume it. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  /// Holds a routine that `Component::ResumeRoutine` starts later.
  explicit RoutineHandle(Routine routine);

  /// Whether a routine is held, be it running, stopped or over.
  explicit operator bool() const { return state != nullptr; }
  bool IsRunning() const;

 private:
  friend class Component;

  std::shared_ptr<RoutineState> state;
};

}  // namespace oona
