#pragma once

#include <SDL_events.h>

#include <set>

#include "engine/core/math.h"

namespace oona {

class Window;

/// Types into the focused text field. While there is none, keys stand in for what a phone can sense.
class Keyboard {
 public:
  /// What the held keys ask for in one step.
  struct StandIns {
    /// Where the ground is, with -1, 0 or 1 along each axis.
    Vec3 tilt{0, 0, 0};
    bool shakes = false;
    bool blows = false;
  };

  void Handle(const SDL_Event& event);
  /// Once a step. A key that was pressed and released since the last one still counts.
  StandIns Poll();
  /// Switches the input method on and off with the focus, and tells it where the field is.
  static void FollowFocus(const Window& window);

 private:
  void Press(const SDL_KeyboardEvent& key);

  std::set<SDL_Keycode> held;
  std::set<SDL_Keycode> justPressed;
};

}  // namespace oona
