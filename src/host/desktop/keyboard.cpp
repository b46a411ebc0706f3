/*
 * Sends each key event to one of two uses, depending on whether a text field has the focus. With a
 * focus, editing keys and text go to the input queue; without one, presses are remembered in
 * `held` and `justPressed`, and `Poll` turns them into tilt, shake and blow once a step. Escape
 * takes the second way in either case.
 */
#include "host/desktop/keyboard.h"

#include <map>

#include "engine/ui/input.h"
#include "host/common/volume_key.h"
#include "host/desktop/window.h"

namespace oona {
namespace {

const std::map<SDL_Keycode, Key> kEditingKeys{
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
};

const std::map<SDL_Keycode, VolumeKey> kVolumeKeys{
    {SDLK_PLUS, VolumeKey::Up},    {SDLK_EQUALS, VolumeKey::Up},     {SDLK_KP_PLUS, VolumeKey::Up},
    {SDLK_MINUS, VolumeKey::Down}, {SDLK_KP_MINUS, VolumeKey::Down},
};

/// Up holds the phone upright and Down on its head; Page Up lays it face up and Page Down on its face.
const std::map<SDL_Keycode, Vec3> kTiltKeys{
    {SDLK_LEFT, {-1, 0, 0}}, {SDLK_RIGHT, {1, 0, 0}},   {SDLK_UP, {0, -1, 0}},
    {SDLK_DOWN, {0, 1, 0}},  {SDLK_PAGEUP, {0, 0, -1}}, {SDLK_PAGEDOWN, {0, 0, 1}},
};

bool IsTyping() { return Input::Get().Focus() != nullptr; }

}  // namespace

void Keyboard::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return Press(event.key);
    case SDL_KEYUP:
      // Back comes on release, and only if the press was recorded.
      if (held.erase(event.key.keysym.sym) && event.key.keysym.sym == SDLK_ESCAPE) Input::Get().QueueKey(Key::Back);
      return;
    case SDL_TEXTINPUT:
      return Input::Get().QueueText(event.text.text);
    case SDL_TEXTEDITING:
      return Input::Get().QueueComposition(event.edit.text);
    default:
      return;
  }
}

void Keyboard::Press(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // This stands before the repeat check, so holding Backspace goes on deleting.
  if (IsTyping() && code != SDLK_ESCAPE) {
    if (kEditingKeys.contains(code)) Input::Get().QueueKey(kEditingKeys.at(code));
    return;
  }
  if (key.repeat) return;
  held.insert(code);
  justPressed.insert(code);
  if (kVolumeKeys.contains(code)) PressVolumeKey(kVolumeKeys.at(code));
}

Keyboard::StandIns Keyboard::Poll() {
  // Emptied even while typing, so an earlier press does not act once the field loses the focus.
  std::set<SDL_Keycode> keys = std::exchange(justPressed, {});
  if (IsTyping()) return {};
  keys.insert(held.begin(), held.end());
  StandIns standIns{.shakes = keys.contains(SDLK_s), .blows = keys.contains(SDLK_b)};
  for (const auto& [code, ground] : kTiltKeys) {
    // Opposite keys cancel out: Left and Right together give -1 + 1 = 0.
    if (keys.contains(code)) standIns.tilt += ground;
  }
  return standIns;
}

void Keyboard::FollowFocus(const Window& window) {
  const std::optional<Rect> field = Input::Get().TextFocusBounds();
  // Goes on only when the focus and SDL's text input disagree.
  if (field.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!field) return SDL_StopTextInput();

  // The screen's y grows upwards and the window's downwards, so the top left corner takes `max.y`.
  const glm::ivec2 topLeft = window.FromScreen({field->min.x, field->max.y});
  const glm::ivec2 size = glm::ivec2(window.FromScreen({field->max.x, field->min.y})) - topLeft;
  SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

}  // namespace oona
