#include "stage/input/zoom_controller.h"

#include <glm/common.hpp>

#include "engine/ui/input.h"

namespace oona {

void ZoomController::OnBeginDrag(const PointerEvent& /*event*/) {
  isPicked = true;
  pinch.Reset();
  startObjPos = gameContent->LocalPosition();
  startObjScale = gameContent->Scale();
  panFinger = Input::Get().Touches().at(0).finger;
  startPos = Input::Get().Touches().at(0).position;
}

void ZoomController::OnDrag(const PointerEvent& event) {
  if (!isPicked) return;
  // Measured from the start of a finger that has since been lifted, the pan would jump.
  if (Input::Get().Touches().at(0).finger != panFinger) OnBeginDrag(event);
  gameContent->SetLocalPosition(startObjPos + Input::Get().Touches().at(0).position - startPos);
  if (const auto spread = pinch.Spread()) {
    const Vec2 scale = startObjScale * *spread;
    gameContent->SetScale(scale.x < 1 ? Vec2(1, 1) : scale);
  }
  KeepScreenCovered();
}

void ZoomController::OnEndDrag(const PointerEvent& /*event*/) { isPicked = false; }

// A stage's first child is its backdrop. Past its edge there is nothing to see or to drag it back by.
void ZoomController::KeepScreenCovered() const {
  const Rect backdrop = gameContent->Children().at(0)->WorldBounds();
  const Rect screen = Object().WorldBounds();
  const Vec2 gaps = glm::max(screen.max - backdrop.max, 0.0F) - glm::max(backdrop.min - screen.min, 0.0F);
  gameContent->SetPosition(gameContent->Position() + gaps);
}

}  // namespace oona
