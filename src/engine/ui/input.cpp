/*
 * Turns the host's events into gestures, text edits and scrolling. The Queue methods only store
 * closures; Dispatch first tidies up the touches of the previous step, then runs the closures in
 * order. A press adds a Touch for the game to read and a Gesture that sends the events. Lifting
 * the finger removes the gesture at once, but the touch only at the next Dispatch.
 */
#include "engine/ui/input.h"

#include "engine/engine.h"
#include "engine/ui/gesture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace oona {
namespace {

bool IsLifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

ScrollView* WheelTargetAt(Vec2 position) {
  for (const SceneObject* object = TopmostHit(position); object; object = object->Parent()) {
    if (auto* view = object->Get<ScrollView>(); view && view->TakesWheel()) return view;
  }
  return nullptr;
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

Input& Input::Get() { return Engine::Get().GetInput(); }

bool Input::IsDown(int finger) const {
  return std::ranges::any_of(touches, [&](const Touch& touch) { return touch.finger == finger && !IsLifted(touch); });
}

InputField* Input::Focus() const { return focus; }

void Input::SetFocus(InputField* field) {
  // The new focus is in place before the old field hears of its loss, so OnFocusLost already sees
  // it.
  InputField* previous = std::exchange(focus, field);
  if (previous && previous != field) previous->OnFocusLost();
}

void Input::QueueTouch(Touch touch) {
  queue.emplace_back([this, touch] { Handle(touch); });
}

void Input::QueueKey(Key key) {
  queue.emplace_back([this, key] {
    if (key == Key::Back) {
      isBackReleased = true;
    } else {
      Edit([key](InputField& field) { field.Press(key); });
    }
  });
}

void Input::QueueText(std::string text) {
  queue.emplace_back([this, text = std::move(text)] { Edit([&](InputField& field) { field.Insert(text); }); });
}

void Input::QueueComposition(std::string text) {
  queue.emplace_back([this, text = std::move(text)] { Edit([&](InputField& field) { field.Compose(text); }); });
}

void Input::QueueWheel(Vec2 position, float notches) {
  // The target is looked up when the event is handled, after the events queued before it have
  // taken effect.
  queue.emplace_back([position, notches] {
    if (ScrollView* view = WheelTargetAt(position)) view->TurnWheel(notches);
  });
}

std::optional<Rect> Input::TextFocusBounds() const {
  if (!focus) return std::nullopt;
  return focus->Object().WorldBounds();
}

bool Input::WheelScrollsAt(Vec2 position) { return WheelTargetAt(position) != nullptr; }

void Input::Dispatch() {
  isBackReleased = false;
  std::erase_if(touches, IsLifted);
  for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
  if (focus && !focus->IsInteractable()) SetFocus(nullptr);
  // The queue is emptied first, so whatever a handler queues waits for the next step.
  for (const auto& handle : std::exchange(queue, {})) handle();
}

void Input::CancelTouches() {
  // A press that is still queued would never see its release.
  queue.clear();
  for (const Touch& touch : std::vector(touches)) {
    if (!IsLifted(touch)) Handle({touch.finger, TouchPhase::Cancelled, touch.position});
  }
}

void Input::Handle(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) return Begin(touch);
  pointerPosition = touch.position;
  const auto gesture = std::ranges::find(gestures, touch.finger, &Gesture::Finger);
  if (gesture == gestures.end()) return;

  // This finds an entry because Begin adds touch and gesture together, and a touch is erased only
  // once it is lifted, when its gesture is gone.
  Touch& known = *std::ranges::find(touches, touch.finger, &Touch::finger);
  known.position = touch.position;
  // A finger that lands and moves within one step still reads as Began.
  if (known.phase != TouchPhase::Began) known.phase = TouchPhase::Moved;
  if (touch.phase != TouchPhase::Cancelled) gesture->MoveTo(touch.position);
  if (!IsLifted(touch)) return;

  known.phase = touch.phase;
  // Taken off the list before its handlers run, so that a handler calling CancelTouches cannot end
  // it twice.
  Gesture ended = *gesture;
  gestures.erase(gesture);
  touch.phase == TouchPhase::Ended ? ended.Release() : ended.Cancel();
}

void Input::Begin(const Touch& touch) {
  // The host may have missed the last release of this finger.
  Handle({touch.finger, TouchPhase::Cancelled, touch.position});
  // After two taps in one step the first, lifted touch would still be listed, and Handle would
  // update that one instead.
  std::erase_if(touches, [&](const Touch& earlier) { return earlier.finger == touch.finger; });
  touches.push_back(touch);

  SceneObject* hit = TopmostHit(touch.position);
  // Focus goes before the press is sent, so a handler of the press can set it anew.
  if (focus && !(hit && hit->IsWithin(focus->Object()))) SetFocus(nullptr);
  gestures.emplace_back(touch.finger, touch.position, hit).Press();
}

void Input::Edit(const std::function<void(InputField&)>& edit) const {
  if (InputField* field = focus) field->Guard([&] { edit(*field); });
}

}  // namespace oona
