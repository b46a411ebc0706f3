/*
 * Sends a configured message to a target object. ObjectAction does so when asked with a matching
 * key or with a dropped object of that name, and OnAction does so when it is enabled. Either can
 * be set to end after its first use.
 */
#include "blocks/reactions/object_action.h"

#include "engine/resources/validator.h"

namespace oona {

void ObjectAction::Describe(Type<ObjectAction>& type) {
  type.Field("keyID", &ObjectAction::keyID);
  type.Field("target", &ObjectAction::target);
  type.Field("targetMethod", &ObjectAction::targetMethod);
  type.Field("methodValue", &ObjectAction::methodValue);
  type.Field("isActionEnd", &ObjectAction::isActionEnd);
  type.Field("isSendObj", &ObjectAction::isSendObj);
  type.Field("needObjects", &ObjectAction::needObjects);
  type.Field("isNeedActive", &ObjectAction::isNeedActive);
}

void ObjectAction::Validate(const Validator& check) const {
  // The object to send is known only at the drop, so an empty value takes its place in the check.
  check.Method(target, targetMethod, isSendObj ? Value() : Value(methodValue));
}

bool ObjectAction::Answers(std::string_view key) const {
  return key == keyID && !IsNeedTargetCheck() && !isEnded && target && !targetMethod.empty();
}

bool ObjectAction::SetAction(std::string_view key) {
  // Answers has to come first, as it also makes sure that there is a target to ask.
  if (!Answers(key) || !target->IsActive()) return false;
  Send(methodValue);
  return true;
}

bool ObjectAction::SetAction_Match(SceneObject& key_obj) {
  if (!Answers(key_obj.Name())) return false;
  Send(isSendObj ? Value(&key_obj) : Value(methodValue));
  return true;
}

void ObjectAction::Send(const Value& value) {
  // A target that is inactive in the hierarchy gets no message, yet the use still counts: the
  // action may end, and the caller is told true.
  if (target->IsActiveInHierarchy()) target->Send(targetMethod, value);
  if (isActionEnd) isEnded = true;
}

void OnAction::Describe(Type<OnAction>& type) {
  type.Field("target", &OnAction::target).Required();
  type.Field("targetMethod", &OnAction::targetMethod).Required();
  type.Field("methodValue", &OnAction::methodValue);
  type.Field("isActionEnd", &OnAction::isActionEnd);
}

void OnAction::Validate(const Validator& check) const { check.Method(target, targetMethod, methodValue); }

void OnAction::OnEnable() {
  if (isEnded) return;
  // Unlike ObjectAction, this does not ask first whether the target is active.
  target->Send(targetMethod, methodValue);
  if (isActionEnd) isEnded = true;
}

}  // namespace oona
