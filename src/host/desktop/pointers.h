#pragma once

#include <SDL_events.h>

#include <map>

#include "host/desktop/wheel_pinch.h"

namespace oona {

class Window;

/// Turns the mouse, its wheel and a touch screen into the game's fingers. One of them has its say at a time.
class Pointers {
 public:
  explicit Pointers(const Window& window) : window(window) {}

  void Handle(const SDL_Event& event);
  /// Once a step, before it runs.
  void Advance() { pinch.Advance(); }
  /// Takes every finger off the screen, without a click.
  void Cancel();

 private:
  void HandleMouse(TouchPhase phase, Vec2 windowPoint);
  void HandleWheel(const SDL_MouseWheelEvent& wheel);
  void HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
  int FreeFinger() const;

  const Window& window;
  WheelPinch pinch;
  Vec2 mousePosition{0, 0};
  bool isMouseDown = false;
  /// The game's number for each finger on the glass.
  std::map<SDL_FingerID, int> fingers;
};

}  // namespace oona
