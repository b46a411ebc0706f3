#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace oona {

class Gesture;
class InputField;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the logical screen. The mouse, while its button is held, is finger 0.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
};

/// `Back` counts when it is released; the others edit text.
enum class Key { Back, Backspace, Delete, Left, Right, Home, End, Enter };

/// What the player does. The host queues it as it happens, on the main thread; the next step begins
/// by handing all of it out in order.
class Input {
 public:
  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();

  static Input& Get();

  // ---- For the game

  /// In order of arrival. A lifted finger stays until its step is over, so that no tap goes unseen.
  const std::vector<Touch>& Touches() const { return touches; }
  int TouchCount() const { return static_cast<int>(touches.size()); }
  /// Whether that finger is down and has not been lifted.
  bool IsDown(int finger) const;
  /// The position of the event that is being handled, else of the last one.
  Vec2 PointerPosition() const { return pointerPosition; }
  /// Whether the back key was released in this step.
  bool IsBackReleased() const { return isBackReleased; }

  /// The field that typing goes to, if any.
  InputField* Focus() const;
  void SetFocus(InputField* field);

  // ---- For the host

  /// Moving a finger that is not down, as a hovering mouse does, only moves the pointer position.
  void QueueTouch(Touch touch);
  void QueueKey(Key key);
  /// Finished UTF-8 text; it replaces the composition.
  void QueueText(std::string text);
  /// The text that the input method is still composing; "" when there is none.
  void QueueComposition(std::string text);
  /// A positive turn is away from the player and goes towards the top or left end of a list.
  void QueueWheel(Vec2 position, float notches);

  /// Where on the screen text is being typed; none while no field has the focus.
  std::optional<Rect> TextFocusBounds() const;
  /// Whether turning the wheel there would scroll a list.
  static bool WheelScrollsAt(Vec2 position);

  // ---- For the engine

  void Dispatch();
  /// Ends every touch at once, without a click.
  void CancelTouches();

 private:
  void Handle(const Touch& touch);
  void Begin(const Touch& touch);
  /// Applies `edit` to the field that has the focus, if one has.
  void Edit(const std::function<void(InputField&)>& edit) const;

  std::vector<std::function<void()>> queue;
  std::vector<Touch> touches;
  /// One for each finger that is down.
  std::vector<Gesture> gestures;
  Vec2 pointerPosition{0, 0};
  bool isBackReleased = false;
  Ref<InputField> focus;
};

}  // namespace oona
