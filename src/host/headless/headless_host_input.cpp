// The player's hands, for a host that has no touch screen.

#include "engine/core/game_time.h"
#include "host/headless/headless_host.h"

namespace oona {
namespace {

constexpr int kPinchSteps = 20;
/// Lets a zoom that eases after the fingers catch up before they are lifted.
constexpr int kPinchRestSteps = 20;

// Counts up from `from`: with fingers 0 and 1 down it gives 2. A touch that is only queued may not
// count as down yet.
int FreeFinger(int from = 0) {
  while (Input::Get().IsDown(from)) ++from;
  return from;
}

// Lifts the finger where it last was. For a finger that is not touching, nothing is queued.
void QueueLift(int finger) {
  Input& input = Input::Get();
  const auto touch = std::ranges::find(input.Touches(), finger, &Touch::finger);
  if (touch != input.Touches().end()) input.QueueTouch({finger, TouchPhase::Ended, touch->position});
}

}  // namespace

void HeadlessHost::Down(int finger, Vec2 point) {
  Input::Get().QueueTouch({finger, TouchPhase::Began, point});
  Step();
}

void HeadlessHost::Move(int finger, Vec2 point) {
  Input::Get().QueueTouch({finger, TouchPhase::Moved, point});
  Step();
}

void HeadlessHost::Up(int finger) {
  QueueLift(finger);
  Step();
}

void HeadlessHost::Tap(Vec2 point) { Hold(point, 0); }

// `Down` and `Up` take a step each on top of the wait, so even a tap has its press and release in
// separate steps.
void HeadlessHost::Hold(Vec2 point, float seconds) {
  const int finger = FreeFinger();
  Down(finger, point);
  Wait(seconds);
  Up(finger);
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, float seconds) {
  const int finger = FreeFinger();
  // At least one, so that a drag of no duration still moves. With 4 steps the finger passes a
  // quarter, a half and three quarters of the way, and the last `Move` lands exactly on `to`.
  const int steps = std::max(1, Time::StepsFor(seconds));
  Down(finger, from);
  for (int step = 1; step < steps; ++step) {
    Move(finger, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  Move(finger, to);
  Up(finger);
}

void HeadlessHost::Pinch(Vec2 center, float fromDistance, float toDistance) {
  const int left = FreeFinger();
  // Neither finger is down yet, so the search has to start past `left` or it would give the same
  // one again.
  const int right = FreeFinger(left + 1);
  // Queues both fingers before the single step, so the game sees them move together. A distance of
  // 40 around x = 100 puts them at 80 and 120.
  const auto place = [&](TouchPhase phase, float distance) {
    const Vec2 reach(distance / 2, 0);
    Input::Get().QueueTouch({left, phase, center - reach});
    Input::Get().QueueTouch({right, phase, center + reach});
    Step();
  };
  place(TouchPhase::Began, fromDistance);
  for (int step = 1; step <= kPinchSteps; ++step) {
    place(TouchPhase::Moved, Lerp(fromDistance, toDistance, static_cast<float>(step) / kPinchSteps));
  }
  Step(kPinchRestSteps);
  // The fingers are lifted where the last move left them, so letting go does not change the zoom.
  place(TouchPhase::Ended, toDistance);
}

void HeadlessHost::PressKey(Key key) {
  Input::Get().QueueKey(key);
  Step();
}

void HeadlessHost::TypeText(std::string text) {
  Input::Get().QueueText(std::move(text));
  Step();
}

}  // namespace oona
