/*
 * Shifts an element by the safe-area height, either once at the end of its first frame or by a
 * check on every update.
 */
#include "app/services/ios_nochy_setter.h"

#include "app/utility.h"

namespace oona {

void iOSNochySetter::Describe(Type<iOSNochySetter>& type) {
  type.Field("isTop", &iOSNochySetter::isTop);
  type.Field("isTitle", &iOSNochySetter::isTitle);
  type.Field("isDelay", &iOSNochySetter::isDelay);
}

void iOSNochySetter::OnStart() {
  if (isDelay) StartRoutine(ShiftLater());
}

void iOSNochySetter::OnUpdate() {
  if (!isDelay) Shift();
}

Routine iOSNochySetter::ShiftLater() {
  co_await EndOfFrame();
  Shift();
}

void iOSNochySetter::Shift() {
  const float y = Object().AnchoredPosition().y;
  if (isTitle) {
    // The flag is needed because a title may start at any y: with an inset of 40, -100 becomes
    // -140 once, not again each frame.
    if (!std::exchange(isTitleMoved, true)) Object().SetAnchoredY(y - Utility::saftyTopH);
  } else if (y == 0) {
    Object().SetAnchoredY(isTop ? -Utility::saftyTopH : Utility::saftyBotH);
  }
}

}  // namespace oona
