/*
 * Moves the content by its anchored position, within the bounds that Range works out, for fingers,
 * the mouse wheel and calls from code. Drag events move it at once through Pull and add up the
 * distance, which the late update turns into a speed. When no finger drags, Coast takes a step of
 * the spring, the wheel's travel or that speed. Moves go through SetContentAnchoredPosition, which
 * a subclass may override to scale the content, so KeepScaledContentInRange follows each of them.
 */
#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/core/game_time.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace oona {
namespace {

/// How far the content first follows a finger that pulls it past an end.
constexpr float kGive = 0.55F;
/// Of the spring that brings it back, in radians a second.
constexpr float kSpringRate = 14;
/// The share of its speed that coasting content keeps in a step.
constexpr float kGlide = 0.967F;
/// How much the newest step counts in the speed of a finger.
constexpr float kSpeedSmoothing = 0.4F;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.25F;
constexpr float kWheelNotch = 260;
constexpr float kWheelEasing = 0.25F;

Vec2 ClampTo(const Rect& range, Vec2 position) { return glm::clamp(position, range.min, range.max); }

/// How far past an end a pull takes the content: ever less for more, and never a whole view.
Vec2 Stretched(Vec2 pull, Vec2 view) { return view * pull * kGive / (view + glm::abs(pull) * kGive); }

/// The inverse of `Stretched`.
Vec2 PullFor(Vec2 stretch, Vec2 view) {
  // The floor of a hundredth of the view prevents a division by zero when the stretch is as long
  // as the view.
  return view * stretch / (kGive * glm::max(view - glm::abs(stretch), view * 0.01F));
}

/// One step of a critically damped spring towards an offset of zero.
void Spring(float& offset, float& speed) {
  // This is the exact solution over one step, so it stays stable whatever the step's length. Decay
  // alone would never reach zero, hence the snap at the end. It needs a low speed too, or content
  // that is merely passing through zero would stop there.
  const float decay = std::exp(-kSpringRate * Time::kDelta);
  const float drift = (speed + kSpringRate * offset) * Time::kDelta;
  offset = (offset + drift) * decay;
  speed = (speed - kSpringRate * drift) * decay;
  if (std::abs(offset) < kRestDistance && std::abs(speed) < kRestSpeed) offset = speed = 0;
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content).Required();
  type.Field("viewport", &ScrollView::viewport);
  type.Field("horizontal", &ScrollView::horizontal);
  type.Field("vertical", &ScrollView::vertical);
  type.Field("inertia", &ScrollView::inertia);
  type.Field("elastic", &ScrollView::elastic);
  type.Field("wheel", &ScrollView::wheel);
}

// ---- Geometry

const SceneObject& ScrollView::Viewport() const { return viewport ? *viewport : Object(); }

const Affine& ScrollView::ContentSpace() const {
  return (content->Parent() ? *content->Parent() : Viewport()).ToWorld();
}

Vec2 ScrollView::Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }

Rect ScrollView::ViewRect() const {
  // Through the tree and not through the world, which a popup that grows from nothing flattens.
  Affine toViewport;
  const SceneObject* object = content->Parent();
  for (; object && object != &Viewport(); object = object->Parent()) {
    toViewport = Affine::From(object->LocalPosition(), object->Rotation(), object->Scale()) * toViewport;
  }
  const Rect view = Viewport().LocalRect();
  return {toViewport.Unapply(view.min), toViewport.Unapply(view.max)};
}

Rect ScrollView::Range() const {
  // Where the content would lie at an anchored position of zero. The extent measured from there
  // turns the gaps to the view's edges directly into anchored positions.
  const Vec2 anchor = content->LocalPosition() - content->AnchoredPosition();
  const Rect extent = Affine::From(anchor, content->Rotation(), content->Scale()).Bounds(content->LocalRect());
  const Rect view = ViewRect();
  // The minimum aligns the top right edges and the maximum the bottom left ones. A view from 0 to
  // 100 and an extent from 0 to 300 give -200 to 0.
  Rect range{view.max - extent.max, view.min - extent.min};
  for (const int axis : {0, 1}) {
    // Content that fits rests on the side of its pivot.
    if (range.max[axis] - range.min[axis] < kRestDistance) {
      // Here the minimum may exceed the maximum: an extent from 0 to 60 in that view gives 40 and
      // 0. A pivot of 0 then picks 0, and a pivot of 1 picks 40. Equal ends make the range's
      // length zero, which other methods take to mean that nothing scrolls.
      range.min[axis] = range.max[axis] = Lerp(range.max[axis], range.min[axis], content->Pivot()[axis]);
    }
  }
  return range;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  Vec2 normalized{0, 0};
  for (const int axis : {0, 1}) {
    const float length = range.Size()[axis];
    if (length > 0) normalized[axis] = (range.max[axis] - content->AnchoredPosition()[axis]) / length;
  }
  return normalized;
}

// ---- Moves by code

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetNormalized(0, position.x);
  SetNormalized(1, position.y);
}

void ScrollView::SetNormalized(int axis, float value) {
  // Applied now as well as kept, since the first late update repeats it.
  if (!hasRun) earlyPosition[axis] = value;
  Layout::RefreshAll();
  const Rect range = Range();
  // Content that overflows can still be moved by code along an axis that the player cannot scroll.
  if (range.Size()[axis] == 0 && Axes()[axis] == 0) return;
  Vec2 position = content->AnchoredPosition();
  const float wanted = std::lerp(range.max[axis], range.min[axis], value);
  // Asking again for the place where the content already is leaves its motion alone.
  if (std::abs(wanted - position[axis]) > kRestDistance) velocity[axis] = wheelTravel[axis] = 0;
  position[axis] = wanted;
  MoveTo(position);
}

void ScrollView::StopMovement() { velocity = wheelTravel = {0, 0}; }

void ScrollView::SetContentAnchoredPosition(Vec2 position) { content->SetAnchoredPosition(position); }

void ScrollView::MoveTo(Vec2 position) {
  SetContentAnchoredPosition(position);
  KeepScaledContentInRange();
}

void ScrollView::KeepScaledContentInRange() {
  const std::optional<Vec2> previous = std::exchange(knownScale, content->Scale());
  // The first call only records the scale. Without a change of scale nothing is clamped, or an
  // elastic pull past an end would be undone at once. It sets the position directly, so an
  // override is not entered again.
  if (previous && previous != knownScale) content->SetAnchoredPosition(ClampTo(Range(), content->AnchoredPosition()));
}

// ---- Moves by the player

bool ScrollView::TakesWheel() const { return wheel && IsLive() && content && Range().Size() * Axes() != Vec2(0, 0); }

void ScrollView::TurnWheel(float notches) {
  velocity = {0, 0};
  // A view that scrolls both ways gives the wheel to the vertical axis. Coast uses up the travel
  // over the following steps.
  wheelTravel += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * kWheelNotch;
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsLive()) return;
  StopMovement();
  // Keeps a finger from being listed twice. When the leading finger leaves, the next in the list
  // takes over.
  std::erase(fingers, event.finger);
  fingers.push_back(event.finger);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!IsDragging() || event.finger != fingers.front()) return;
  const Affine& space = ContentSpace();
  // Adding the origin cancels the translation, so only rotation and scale act on the movement.
  Pull(space.Unapply(space.origin + event.delta) * Axes());
}

void ScrollView::OnEndDrag(const PointerEvent& event) { std::erase(fingers, event.finger); }

void ScrollView::Pull(Vec2 distance) {
  const Rect range = Range();
  const Vec2 view = glm::max(ViewRect().Size(), Vec2(1, 1));
  const Vec2 from = content->AnchoredPosition();
  // Turns the present stretch back into the pull behind it, adds the new distance, and stretches
  // the sum afresh, so that resistance depends on the whole pull. In a view of 1000, content 355
  // past its end stands for a pull of about 1000; 100 more takes it only to about 377.
  const Vec2 free = ClampTo(range, from) + PullFor(from - ClampTo(range, from), view) + distance;
  Vec2 to = ClampTo(range, free);
  if (elastic) to += Stretched(free - to, view);
  SetContentAnchoredPosition(from + (to - from) * Axes());
  // Measured from the content, as an override may have moved it differently or not at all.
  pulledThisStep += content->AnchoredPosition() - from;
  wasPulled = true;
  KeepScaledContentInRange();
}

// ---- Every step

void ScrollView::OnDisable() {
  fingers.clear();
  StopMovement();
  hasRun = false;
}

void ScrollView::OnLateUpdate() {
  // The flag is set before the replay, or SetNormalized would store the positions again.
  if (!std::exchange(hasRun, true)) {
    for (const int axis : {0, 1}) {
      if (const auto value = std::exchange(earlyPosition[axis], std::nullopt)) SetNormalized(axis, *value);
    }
  }
  KeepScaledContentInRange();
  // An item that passed a drag on may be gone before it can pass on the end.
  std::erase_if(fingers, [](int finger) { return !Input::Get().IsDown(finger); });
  // A drag that began and ended between two updates has no finger left, but its pull must still
  // become speed.
  IsDragging() || wasPulled ? FollowFingers() : Coast();
}

void ScrollView::FollowFingers() {
  // A finger held still counts as a pull of zero: an override still gets its step, and the speed
  // falls to 60 percent each time. The flag is cleared after this because Pull sets it.
  if (!wasPulled) Pull({0, 0});
  wasPulled = false;
  const Vec2 speed = std::exchange(pulledThisStep, {0, 0}) / Time::kDelta;
  if (inertia) velocity = Lerp(velocity, speed, kSpeedSmoothing);
}

void ScrollView::Coast() {
  const Rect range = Range();
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (Axes()[axis] == 0) continue;
    const auto inRange = [&](float value) { return std::clamp(value, range.min[axis], range.max[axis]); };
    float& at = position[axis];
    float& speed = velocity[axis];
    float& travel = wheelTravel[axis];

    // Springing back goes before the wheel, whose travel waits until the content is within its
    // ends.
    if (float beyond = at - inRange(at); beyond != 0 && elastic) {
      Spring(beyond, speed);
      at = inRange(at) + beyond;
    } else if (travel != 0) {
      const float share = std::abs(travel) < 1 ? travel : travel * kWheelEasing;
      // A travel of 260 moves 65 in the first step and leaves 195. Reaching an end discards the
      // rest.
      travel = inRange(at + share) == at + share ? travel - share : 0;
      at = inRange(at + share);
    } else {
      speed = std::abs(speed) < kRestSpeed ? 0 : speed * kGlide;
      at += speed * Time::kDelta;
      if (!elastic) at = inRange(at);
    }
  }
  // Content at rest causes no calls to an override.
  if (position != content->AnchoredPosition()) MoveTo(position);
}

}  // namespace oona
