/*
 * Resizes a target by a two-finger drag, and keeps unscaled objects in step with content that is
 * scaled. A drag stores the starting size, takes its starting distance from the first event with
 * two touches, and drops that distance at the end.
 */
#include "meta/home/home_zoom.h"

#include "engine/ui/input.h"

namespace oona {
namespace {

/// The share of the way to the wanted size that one drag event goes.
constexpr float kResizeEasing = 0.025F;

}  // namespace

void HomeZoomLimitSetter::Describe(Type<HomeZoomLimitSetter>& type) {
  type.Field("basePos", &HomeZoomLimitSetter::basePos);
  type.Field("content", &HomeZoomLimitSetter::content).Required();
}

void HomeZoomLimitSetter::OnUpdate() {
  // Only x is compared, so the content is expected to scale evenly. The initial posScale of -1
  // makes the first update place the object: basePos (100, 40) at scale 1.5 gives (150, 60).
  if (content->Scale().x == posScale) return;
  posScale = content->Scale().x;
  Object().SetAnchoredPosition(basePos * posScale);
}

void HomeZoomAction::Describe(Type<HomeZoomAction>& type) {
  type.Field("zoomTarget", &HomeZoomAction::zoomTarget).Required();
  type.Field("minZoomRate", &HomeZoomAction::minZoomRate);
  type.Field("maxZoomRate", &HomeZoomAction::maxZoomRate);
}

void HomeZoomAction::OnBeginDrag(const PointerEvent& /*event*/) {
  isPicked = true;
  startSize = zoomTarget->Scale();
}

void HomeZoomAction::OnDrag(const PointerEvent& /*event*/) {
  const std::vector<Touch>& touches = Input::Get().Touches();
  const bool isTouchEdit = touches.size() >= 2;
  if (!isPicked || !isTouchEdit) return;
  const Vec2 touchPos = touches[0].position;
  const Vec2 touchPos2 = touches[1].position;
  // Never below 1, because the distance is a divisor further down.
  const float distance = std::max(glm::distance(touchPos, touchPos2), 1.0F);
  // Not taken in OnBeginDrag, as a drag may begin with one finger.
  if (!startDistance) startDistance = distance;

  // Fingers going from 200 to 400 apart ask for half of startSize. Both limits are measured
  // against awakeSize, so repeated drags cannot add up beyond them.
  Vec2 reSize = startSize * (*startDistance / distance);
  if (reSize.x < awakeSize.x * minZoomRate) reSize = awakeSize * minZoomRate;
  if (reSize.x > awakeSize.x * maxZoomRate) reSize = awakeSize * maxZoomRate;
  zoomTarget->SetScale(Lerp(zoomTarget->Scale(), reSize, kResizeEasing));
}

void HomeZoomAction::OnEndDrag(const PointerEvent& /*event*/) {
  isPicked = false;
  // Otherwise the next drag would measure against this one's distance.
  startDistance.reset();
}

}  // namespace oona
