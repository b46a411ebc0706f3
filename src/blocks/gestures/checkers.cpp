/*
 * Answers two questions when a message asks for it: whether the typed text is right, which goes to
 * the stage, and whether the pointer is over an object, which goes to a target's method.
 */
#include "blocks/gestures/checkers.h"

#include "engine/resources/validator.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "stage/game_scene_manager.h"
#include "stage/input/obj_pick_controller.h"

namespace oona {

void InputChecker::Describe(Type<InputChecker>& type) {
  type.Field("inputer", &InputChecker::inputer).Required();
  type.Field("correctState", &InputChecker::correctState);
  type.Method("CheckInput", &InputChecker::CheckInput);
}

void InputChecker::CheckInput() {
  DebugLog("--CheckInput");
  // The match is exact, so a difference in case or a stray space counts as wrong. Either outcome
  // is reported.
  Stage().CustomResult(inputer->text == correctState);
}

void RaycastChecker::Describe(Type<RaycastChecker>& type) {
  type.Field("checkTarget", &RaycastChecker::checkTarget);
  type.Field("target", &RaycastChecker::target);
  type.Field("methodName", &RaycastChecker::methodName);
  type.Method("CheckRaycast", &RaycastChecker::CheckRaycast);
}

void RaycastChecker::Validate(const Validator& check) const { check.Method(target, methodName); }

void RaycastChecker::CheckRaycast() {
  // Without an object to look for, the target gets no message at all, not even a negative one.
  if (!checkTarget) return;
  // Uses the pointer's position at the time of the call, not that of an earlier press.
  SendIfSet(target, methodName, ObjPickController::ShotRaycast_Find(Input::Get().PointerPosition(), *checkTarget));
}

}  // namespace oona
