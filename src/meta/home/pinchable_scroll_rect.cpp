/*
 * Adds a pinch zoom to ScrollView. OnUpdate reads the touches and sets only the wanted scale,
 * nextScale; SetContentAnchoredPosition then moves the content towards it, in place of scrolling.
 * Reaching a limit is passed through the relay component to the home's controller, which shows a
 * toast.
 */
#include "meta/home/pinchable_scroll_rect.h"

#include "app/utility.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"
#include "meta/home/home_scene_manager.h"

namespace oona {
namespace {

constexpr float kZoomEasing = 0.35F;
constexpr float kZoomSnap = 0.001F;
/// Fingers that are closer than this give no distance to measure a pinch by.
constexpr float kLeastDistance = 1;

}  // namespace

void PinchableScrollRect::Describe(Type<PinchableScrollRect>& type) {
  type.Extends<ScrollView>();
  type.Field("_minZoom", &PinchableScrollRect::_minZoom);
  type.Field("_maxZoom", &PinchableScrollRect::_maxZoom);
}

void PinchableScrollRect::OnCreate() {
  const float tallness = (Screen::Size().y / Screen::Size().x) / (Utility::baseH / Utility::baseW);
  // Screens taller than the base ratio start larger: with a base ratio of 1.6 and a screen ratio
  // of 2, 0.5 becomes 0.625. Wider screens keep the factor 1. The raised value is also the lower
  // limit later on.
  _minZoom *= std::max(tallness, 1.0F);
  startScale = nextScale = _minZoom;
  content->SetScale(Vec2(_minZoom));
}

void PinchableScrollRect::OnUpdate() {
  const std::vector<Touch>& touches = Input::Get().Touches();
  if (touches.size() < 2) {
    // Kept equal to the real scale between pinches, so the next pinch starts without a jump.
    startScale = nextScale = content->Scale().x;
    // Keeping the focus in place moved the content, but that was no fling.
    if (std::exchange(isPinching, false)) StopMovement();
    return;
  }
  const float distance = glm::distance(touches.front().position, touches.back().position);
  // The exchange comes first so that isPinching is set in either case. A start distance under the
  // least one is taken anew each step, which also keeps the division below away from zero.
  if (!std::exchange(isPinching, true) || startDistance < kLeastDistance) {
    startDistance = distance;
    focus = (touches.front().position + touches.back().position) / 2.0F;
  } else {
    // A start scale of 0.8 with fingers going from 200 to 250 apart asks for 1.0. std::clamp needs
    // _minZoom to be no greater than _maxZoom.
    nextScale = std::clamp(startScale * distance / startDistance, _minZoom, _maxZoom);
  }
}

void PinchableScrollRect::SetContentAnchoredPosition(Vec2 position) {
  // During a pinch the position passed in is ignored, and the call serves as a zoom step instead.
  if (!isPinching) return ScrollView::SetContentAnchoredPosition(position);

  const float before = content->Scale().x;
  // From 1.0 towards 1.5 the first step gives 1.175. The snap makes the scale land exactly on
  // nextScale, which the limit checks below rely on.
  const float after = std::abs(nextScale - before) > kZoomSnap ? Lerp(before, nextScale, kZoomEasing) : nextScale;
  if (after == before) return;
  content->SetScale(Vec2(after));
  // Scales the offset from the focus: with the focus at 100, the content at 300 and a ratio of
  // 1.1, the content moves to 320.
  content->SetPosition(focus + (content->Position() - focus) * (after / before));

  auto& relay = Object().Require<PinchableScrollRectSurport>();
  // Asked only when the scale has changed, so holding the pinch at a limit does not repeat the
  // toast.
  if (after < before && after == _minZoom) relay.OpenZoomMinToast();
  if (after > before && after == _maxZoom) relay.OpenZoomMaxToast();
}

float PinchableScrollRect::Distance(Vec2 first, Vec2 second) const {
  // Going back through the content's transform takes out the zoom: 100 units apart at a world
  // scale of 0.5 are 200 content units.
  return glm::distance(content->ToWorld().Unapply(first), content->ToWorld().Unapply(second));
}

void PinchableScrollRect::SetPivot(SceneObject& object, Vec2 pivot) {
  // Must be worked out before the pivot changes: it is where the new pivot point lies now. At
  // scale 1, going from pivot x 0 to 0.5 on a width of 200 shifts the position by 100.
  const Vec2 position = object.ToWorld().Apply((pivot - object.Pivot()) * object.Size());
  object.SetPivot(pivot);
  object.SetPosition(position);
}

void PinchableScrollRectSurport::Describe(Type<PinchableScrollRectSurport>& type) {
  type.Field("body", &PinchableScrollRectSurport::body).Required();
  type.Method("OpenZoomMinToast", &PinchableScrollRectSurport::OpenZoomMinToast);
  type.Method("OpenZoomMaxToast", &PinchableScrollRectSurport::OpenZoomMaxToast);
}

void PinchableScrollRectSurport::OpenZoomMinToast() { body->OpenZoomMinToast(); }
void PinchableScrollRectSurport::OpenZoomMaxToast() { body->OpenZoomMaxToast(); }

}  // namespace oona
