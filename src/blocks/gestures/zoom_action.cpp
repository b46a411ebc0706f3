/*
 * Scales a target by the spread of two fingers, within limits, and reports when it enters a small
 * or a large zone. Rates are widths divided by awakeSize, the size at creation, while each pinch
 * multiplies startSize, the size when the drag began. OnBeginDrag must therefore run before
 * OnDrag, and it also decides whether the drag counts at all.
 */
#include "blocks/gestures/zoom_action.h"

#include "data/global.h"

namespace oona {

void ZoomAction::Describe(Type<ZoomAction>& type) {
  type.Field("zoomTarget", &ZoomAction::zoomTarget).Required();
  type.Field("minZoomRate", &ZoomAction::minZoomRate).Required();
  type.Field("maxZoomRate", &ZoomAction::maxZoomRate).Required();
  type.Field("minTargetRate", &ZoomAction::minTargetRate);
  type.Field("minTargetKey", &ZoomAction::minTargetKey);
  type.Field("maxTargetRate", &ZoomAction::maxTargetRate);
  type.Field("maxTargetKey", &ZoomAction::maxTargetKey);
  type.Field("isUseScale", &ZoomAction::isUseScale);
  type.Field("needOnObjs", &ZoomAction::needOnObjs);
  type.Field("needOffObjs", &ZoomAction::needOffObjs);
}

void ZoomAction::OnEnable() {
  // Forgetting the zones lets a key fire again on enabling if the target already lies in one.
  isMinOn = isMaxOn = isPicked = false;
  if (awakeSize.x > 0) CheckMinMax(Measure().x / awakeSize.x);
}

void ZoomAction::OnBeginDrag(const PointerEvent& /*event*/) {
  isPicked = AreAll(needOnObjs, true) && AreAll(needOffObjs, false);
  startSize = Measure();
  pinch.Reset();
}

void ZoomAction::OnDrag(const PointerEvent& /*event*/) {
  const auto spread = isPicked ? pinch.Spread() : std::nullopt;
  if (!spread) return;
  Vec2 size = startSize * *spread;
  const float rate = size.x / awakeSize.x;
  // The check sees the rate before it is limited. With an awake width of 200, a start of 300 and a
  // spread of 2, the rate is 3; a maxZoomRate of 2.5 then holds the width at 500, yet a key set at
  // 2.8 can fire.
  CheckMinMax(rate);
  if (rate < minZoomRate) size = awakeSize * minZoomRate;
  if (rate > maxZoomRate) size = awakeSize * maxZoomRate;
  if (isUseScale) {
    zoomTarget->SetScale(size);
  } else {
    zoomTarget->SetSize(size);
  }
}

void ZoomAction::OnEndDrag(const PointerEvent& /*event*/) { isPicked = false; }

void ZoomAction::CheckMinMax(float checkRate) {
  DebugLog("-----CheckMinMax = {}", checkRate);
  const bool wasMin = std::exchange(isMinOn, checkRate < minTargetRate);
  // The min zone takes precedence, so the max zone counts only from minTargetRate upwards. With a
  // min of 0.5, the rates 0.6, 0.4, 0.3 fire the min key once, at 0.4; it can fire again after a
  // rate of 0.5 or more.
  const bool wasMax = std::exchange(isMaxOn, !isMinOn && checkRate >= maxTargetRate);
  if (isMinOn && !wasMin) {
    DebugLog("-----min in");
    FireKeyIfSet(Object(), minTargetKey);
  } else if (isMaxOn && !wasMax) {
    DebugLog("-----max in");
    FireKeyIfSet(Object(), maxTargetKey);
  }
}

}  // namespace oona
