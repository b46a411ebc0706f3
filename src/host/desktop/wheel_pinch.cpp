#include "host/desktop/wheel_pinch.h"

#include "blocks/gestures/zoom_action.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"

namespace oona {
namespace {

/// Close enough for both fingers to land on what the pointer is over.
constexpr float kGap = 80;
constexpr float kSpreadPerNotch = 1.15F;
constexpr float kWidestSpread = 20;
constexpr float kFollow = 0.3F;
/// Long enough for a zoom that eases to arrive, and for the next notch of a slow hand.
constexpr int kLingerSteps = 30;
/// The stage pans with the first finger, so the second does nearly all of the moving.
constexpr float kFirstFingersShare = 0.02F;

/// Nothing is dragged until the fingers have moved, so they first slide sideways by this much. The pair
/// is slanted by half of it, which keeps their distance the same even when only one has slid.
constexpr Vec2 kGrip{0, DragHandler::kThreshold + 4};
constexpr Vec2 kSpan{kGap, kGrip.y / 2};

/// Whether fingers coming down here would do something other than pinch: a puzzle piece acts on any
/// release, even a cancelled one. A button waits for a click, which these fingers never give.
bool WouldPress(Vec2 point) {
  const auto takesPresses = [](const auto& component) {
    return component->IsLive() && dynamic_cast<const PressHandler*>(&*component);
  };
  for (const SceneObject* object = TopmostHit(point); object; object = object->Parent()) {
    if (std::ranges::any_of(object->Components(), takesPresses))
      return !object->Get<Button>() && !object->Get<ZoomAction>();
  }
  return false;
}

}  // namespace

void WheelPinch::Turn(Vec2 pointer, float notches) {
  if (!IsActive()) {
    // Where `Place` brings the fingers down.
    const Vec2 middle = pointer - kGrip / 2.0F;
    if (WouldPress(middle - kSpan / 2.0F) || WouldPress(middle + kSpan / 2.0F)) return;
    stage = Stage::Landing;
    center = pointer;
    spread = wantedSpread = 1;
    Place(TouchPhase::Began);
  }
  wantedSpread = std::clamp(wantedSpread * std::pow(kSpreadPerNotch, notches), 1 / kWidestSpread, kWidestSpread);
  restingSteps = 0;
}

void WheelPinch::Advance() {
  switch (stage) {
    case Stage::Idle:
      return;
    case Stage::Landing:
      stage = Stage::Gripping;
      return;
    case Stage::Gripping:
      stage = Stage::Pinching;
      return Place(TouchPhase::Moved);
    case Stage::Pinching:
      spread = Lerp(spread, wantedSpread, kFollow);
      return ++restingSteps > kLingerSteps ? Stop() : Place(TouchPhase::Moved);
  }
}

void WheelPinch::Stop() {
  if (IsActive()) Place(TouchPhase::Cancelled);
  stage = Stage::Idle;
}

void WheelPinch::Place(TouchPhase phase) const {
  const Vec2 middle = center + kGrip * (stage == Stage::Pinching ? 0.5F : -0.5F);
  const Vec2 first = middle - kSpan * (0.5F + (spread - 1) * kFirstFingersShare);
  Input::Get().QueueTouch({0, phase, first});
  Input::Get().QueueTouch({1, phase, first + kSpan * spread});
}

}  // namespace oona
