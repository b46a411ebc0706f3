/*
 * Routes one finger's events to up to three objects, chosen at the press as the nearest at or
 * above the hit with a live handler of each kind. Press, MoveTo and then Release or Cancel drive
 * it. Once the finger has travelled far enough, the drag takes over: other objects lose their
 * press and click.
 */
#include "engine/ui/gesture.h"

#include "engine/scene/component.h"

namespace oona {
namespace {

template <class Handler>
Handler* AsLiveHandler(Component& component) {
  return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (AsLiveHandler<Handler>(*component)) return object;
    }
  }
  return nullptr;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  // By index: a handler may add components.
  for (size_t i = 0, count = object->Components().size(); i < count; ++i) {
    Component& component = *object->Components()[i];
    if (auto* handler = AsLiveHandler<Handler>(component)) component.Guard([&] { (handler->*callback)(event); });
  }
}

}  // namespace

Gesture::Gesture(int finger, Vec2 position, SceneObject* hit)
    : event{.finger = finger, .position = position, .pressPosition = position},
      pressed(NearestWith<PressHandler>(hit)),
      clicked(NearestWith<ClickHandler>(hit)),
      dragged(NearestWith<DragHandler>(hit)) {}

void Gesture::Press() {
  Send(pressed, &PressHandler::OnPointerDown, event);
  Send(dragged, &DragHandler::OnDragPossible, event);
}

void Gesture::MoveTo(Vec2 position) {
  if (position == event.position) return;
  // Before a drag this is the whole way from the press, so slow moves add up: from 0 to 3 to 9
  // gives 3, then 9. Once dragging, going on to 12 gives 3.
  event.delta = position - (isDragging ? event.position : event.pressPosition);
  event.position = position;
  if (!isDragging && dragged && glm::length(event.delta) >= DragHandler::kThreshold) BeginDrag();
  if (isDragging) Send(dragged, &DragHandler::OnDrag, event);
}

void Gesture::BeginDrag() {
  isDragging = true;
  if (clicked.Get() != dragged.Get()) clicked = nullptr;
  if (pressed.Get() != dragged.Get()) EndPress();
  Send(dragged, &DragHandler::OnBeginDrag, event);
}

// Emptying `pressed` makes a later call send nothing, so a press that a drag ended gets no second
// OnPointerUp on release.
void Gesture::EndPress() { Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event); }

void Gesture::Release() {
  // Decided first, since the handlers of the release may change what lies under the finger.
  if (clicked && NearestWith<ClickHandler>(TopmostHit(event.position)) != clicked.Get()) clicked = nullptr;
  event.delta = {0, 0};
  EndPress();
  Send(clicked, &ClickHandler::OnPointerClick, event);
  if (isDragging) Send(dragged, &DragHandler::OnEndDrag, event);
}

void Gesture::Cancel() {
  clicked = nullptr;
  event.isCancelled = true;
  Release();
}

}  // namespace oona
