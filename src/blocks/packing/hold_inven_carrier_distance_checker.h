#pragma once

#include "blocks/wiring.h"
#include "engine/ui/pointer.h"

namespace oona {

class MatchAction;

/// Keeps the camper from taking drops until the carrier, its own object, has been dragged away from
/// it. The carrier then fades out.
class HoldInvenCarrierDistanceChecker final : public Component, public DragHandler {
 public:
  static void Describe(Type<HoldInvenCarrierDistanceChecker>& type);

  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<MatchAction> camper;
  float targetDistance = 0;
  bool isHide = false;
};

}  // namespace oona
