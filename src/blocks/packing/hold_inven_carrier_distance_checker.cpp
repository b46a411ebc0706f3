/*
 * Turns the end of a drag into a one-way switch. Once the object is let go farther from the camper
 * than the set distance, the camper is enabled and later drags are ignored. Updates then fade the
 * object until it switches itself off.
 */
#include "blocks/packing/hold_inven_carrier_distance_checker.h"

#include "blocks/drag/drop_targets.h"
#include "data/global.h"
#include "engine/ui/canvas_group.h"

namespace oona {

void HoldInvenCarrierDistanceChecker::Describe(Type<HoldInvenCarrierDistanceChecker>& type) {
  type.Field("camper", &HoldInvenCarrierDistanceChecker::camper).Required();
  type.Field("targetDistance", &HoldInvenCarrierDistanceChecker::targetDistance);
}

void HoldInvenCarrierDistanceChecker::OnStart() { camper->SetEnabled(false); }

void HoldInvenCarrierDistanceChecker::OnEndDrag(const PointerEvent& /*event*/) {
  if (isHide) return;
  const float distance = glm::distance(Object().AnchoredPosition(), camper->Object().AnchoredPosition());
  DebugLog("----disatance = {}", distance);
  isHide = distance > targetDistance;
  if (isHide) camper->SetEnabled(true);
}

void HoldInvenCarrierDistanceChecker::OnUpdate() {
  if (!isHide) return;
  float& alpha = Object().Require<CanvasGroup>().alpha;
  // Each update takes off a tenth of what is left: 1 becomes 0.9, then 0.81, and falls below 0.1
  // on the 22nd update.
  alpha = Lerp(alpha, 0.0F, 0.1F);
  if (alpha >= 0.1F) return;
  alpha = 0;
  Object().SetActive(false);
}

}  // namespace oona
