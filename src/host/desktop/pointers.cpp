/*
 * Turns SDL's mouse, wheel and touch events into numbered touches in screen coordinates. The mouse
 * is finger 0, the wheel's pinch takes 0 and 1, and real fingers get the lowest free number. As
 * these numbers overlap, the sources shut each other out: a held button or a finger on the glass
 * blocks the others, while a pinch yields to a new press.
 */
#include "host/desktop/pointers.h"

#include "engine/ui/input.h"
#include "host/desktop/window.h"

namespace oona {

void Pointers::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return HandleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                         Vec2(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      return HandleMouse(TouchPhase::Moved, Vec2(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return HandleWheel(event.wheel);
    case SDL_FINGERDOWN:
      return HandleFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION:
      return HandleFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP:
      return HandleFinger(TouchPhase::Ended, event.tfinger);
    default:
      return;
  }
}

void Pointers::Cancel() {
  pinch.Stop();
  if (std::exchange(isMouseDown, false)) Input::Get().QueueTouch({0, TouchPhase::Cancelled, mousePosition});
  for (const auto& [id, number] : std::exchange(fingers, {})) {
    Input::Get().QueueTouch({number, TouchPhase::Cancelled, Input::Get().PointerPosition()});
  }
}

void Pointers::HandleMouse(TouchPhase phase, Vec2 windowPoint) {
  // Kept up to date even when the event goes no further, since the wheel acts at this point.
  mousePosition = window.ToScreen(windowPoint);
  // The pinch must lift its finger 0 before the mouse puts its own down.
  if (phase == TouchPhase::Began) pinch.Stop();
  if (pinch.IsActive() || !fingers.empty()) return;
  if (phase != TouchPhase::Moved) isMouseDown = phase == TouchPhase::Began;
  Input::Get().QueueTouch({0, phase, mousePosition});
}

void Pointers::HandleWheel(const SDL_MouseWheelEvent& wheel) {
  if (isMouseDown || !fingers.empty() || wheel.preciseY == 0) return;
  // A pinch under way keeps the wheel, even over something that scrolls.
  if (!pinch.IsActive() && Input::WheelScrollsAt(mousePosition)) {
    Input::Get().QueueWheel(mousePosition, wheel.preciseY);
  } else {
    pinch.Turn(mousePosition, wheel.preciseY);
  }
}

void Pointers::HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
  // A touchpad reports fingers too, but they are not on the picture.
  if (isMouseDown || SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  if (phase == TouchPhase::Began) {
    pinch.Stop();
    fingers.emplace(finger.fingerId, FreeFinger());
  }
  const auto known = fingers.find(finger.fingerId);
  // A finger that came down while the mouse was held was never numbered, so its later events are
  // dropped.
  if (known == fingers.end()) return;
  // SDL gives finger positions as shares of the window: 0.5 across a window 400 wide is 200.
  Input::Get().QueueTouch({known->second, phase, window.ToScreen(Vec2(finger.x, finger.y) * window.Size())});
  if (phase == TouchPhase::Ended) fingers.erase(known);
}

// With 0 and 2 taken, this gives 1.
int Pointers::FreeFinger() const {
  int number = 0;
  while (std::ranges::any_of(fingers, [&number](const auto& entry) { return entry.second == number; })) ++number;
  return number;
}

}  // namespace oona
