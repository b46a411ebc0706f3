/*
 * Registers a press and a release handler per direction, which add and subtract the same unit
 * vector. Holding left and up gives (-1, 1), and letting go of left leaves (0, 1). Opposite
 * buttons cancel out. Each press needs its matching release, or the vector keeps a leftover.
 */
#include "stage/input/joypad_controller.h"

#include "app/sound/sound_manager.h"

namespace oona {

template <int kX, int kY>
void JoypadController::Pressed() {
  PlaySfx(SoundCode::SFX_2);
  padVector += Vec2(kX, kY);
}

void JoypadController::Describe(Type<JoypadController>& type) {
  type.Field("topLeft", &JoypadController::topLeft);
  type.Field("botRight", &JoypadController::botRight);
  type.Method("PressedLeft", &JoypadController::Pressed<-1, 0>);
  type.Method("PressedRight", &JoypadController::Pressed<1, 0>);
  type.Method("PressedUp", &JoypadController::Pressed<0, 1>);
  type.Method("PressedDown", &JoypadController::Pressed<0, -1>);
  type.Method("ReleasedLeft", &JoypadController::Released<-1, 0>);
  type.Method("ReleasedRight", &JoypadController::Released<1, 0>);
  type.Method("ReleasedUp", &JoypadController::Released<0, 1>);
  type.Method("ReleasedDown", &JoypadController::Released<0, -1>);
}

}  // namespace oona
