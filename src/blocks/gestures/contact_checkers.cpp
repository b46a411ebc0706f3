/*
 * Turns physics contacts into stage results, action keys and messages. ContactChecker acts at once
 * when a collision begins, and by default only the first one fires its key. ContactColiderChecker
 * mostly remembers: the enter and exit handlers keep its contact state up to date, and
 * ContactCheck or ContactCheckName sends that state to the target.
 */
#include "blocks/gestures/contact_checkers.h"

#include "engine/physics/collider.h"
#include "engine/resources/validator.h"
#include "stage/game_scene_manager.h"

namespace oona {
namespace {

// Switches off colliders of the given type only, so a caller names each type that it wants off.
template <class Collider>
void SwitchOff(const SceneObject& object) {
  for (Collider* collider : object.GetAll<Collider>()) collider->SetEnabled(false);
}

}  // namespace

void ContactChecker::Describe(Type<ContactChecker>& type) {
  type.Field("isStartingTarget", &ContactChecker::isStartingTarget);
  type.Field("isEventLoop", &ContactChecker::isEventLoop);
}

void ContactChecker::OnCollisionEnter2D(SceneObject& other) {
  DebugLog("---OnCollisionEnter2D n = {}", other.Name());
  // Comes before the test of isEnded, so the stage still hears of later contacts after the key has
  // fired. Only an object with its own Rigidbody2D reports.
  if (Object().Get<Rigidbody2D>()) Stage().ContactResult(Object().Name(), other.Name());
  if (isEnded) return;
  // Without isEventLoop the first contact ends the checker, switches off its box colliders and
  // stops the pad, and the key below still fires for it.
  if (!isEventLoop) {
    isEnded = true;
    SwitchOff<BoxCollider2D>(Object());
    Stage().StopPadAction();
  }
  FireKey(Object(), other.Name());
}

void ContactColiderChecker::Describe(Type<ContactColiderChecker>& type) {
  type.Field("checkTarget", &ContactColiderChecker::checkTarget);
  type.Field("isContactedDirectSendMsg", &ContactColiderChecker::isContactedDirectSendMsg);
  type.Field("target", &ContactColiderChecker::target);
  type.Field("methodName", &ContactColiderChecker::methodName);
  type.Field("isEventEnd", &ContactColiderChecker::isEventEnd);
  type.Method("ContactCheck", &ContactColiderChecker::ContactCheck);
  type.Method("ContactCheckName", &ContactColiderChecker::ContactCheckName);
}

void ContactColiderChecker::Validate(const Validator& check) const { check.Method(target, methodName); }

void ContactColiderChecker::OnCollisionEnter2D(SceneObject& other) {
  // Only checkTarget sets the flag, while the name is taken from whatever was entered last.
  if (&other == checkTarget) isContact = true;
  contactName = other.Name();
}

void ContactColiderChecker::OnCollisionExit2D(SceneObject& other) {
  if (&other == checkTarget) isContact = false;
  contactName.clear();
}

void ContactColiderChecker::OnTriggerEnter2D(SceneObject& other) {
  DebugLog("------OnTriggerEnter2D n = {}", other.Name());
  if (&other == checkTarget) {
    isContact = true;
    // Sends the answer as soon as the target is entered; plain collisions wait to be asked.
    if (isContactedDirectSendMsg) ContactCheck();
  }
  contactName = other.Name();
}

void ContactColiderChecker::OnTriggerExit2D(SceneObject& other) {
  DebugLog("------OnTriggerExit2D n = {}", other.Name());
  // Triggers and collisions share one state, so leaving either way clears it by the same rule.
  OnCollisionExit2D(other);
}

void ContactColiderChecker::Report(const Value& value) const {
  // Happens whatever the answer is: a ContactCheck that reports false switches the box and polygon
  // colliders off too. This comes before the message, so the target's method already finds them
  // off.
  if (!isEventEnd) {
    SwitchOff<BoxCollider2D>(Object());
    SwitchOff<PolygonCollider2D>(Object());
  }
  SendIfSet(target, methodName, value);
}

}  // namespace oona
