#pragma once

#include "blocks/wiring.h"
#include "engine/physics/contact_handler.h"

namespace oona {

/// Reports what its object runs into, and fires that object's name as an action key.
class ContactChecker final : public Component, public ContactHandler {
 public:
  static void Describe(Type<ContactChecker>& type);

  /// The joypad moves this object when the stage begins.
  bool IsStartingTraget() const { return isStartingTarget; }

  void OnCollisionEnter2D(SceneObject& other) override;

 private:
  bool isStartingTarget = false;
  /// Goes on after the first contact.
  bool isEventLoop = false;
  bool isEnded = false;
};

/// Keeps track of what its object touches, and tells a target when asked.
class ContactColiderChecker final : public Component, public ContactHandler {
 public:
  static void Describe(Type<ContactColiderChecker>& type);

  /// Whether it touches `checkTarget`.
  bool IsContact() const { return isContact; }
  const std::string& GetContactName() const { return contactName; }
  void ContactCheck() { Report(isContact); }
  void ContactCheckName() { Report(contactName); }

  void OnCollisionEnter2D(SceneObject& other) override;
  void OnCollisionExit2D(SceneObject& other) override;
  void OnTriggerEnter2D(SceneObject& other) override;
  void OnTriggerExit2D(SceneObject& other) override;

 private:
  void Validate(const Validator& check) const override;
  void Report(const Value& value) const;

  Ref<SceneObject> checkTarget;
  bool isContactedDirectSendMsg = false;
  Ref<SceneObject> target;
  std::string methodName;
  /// Keeps the colliders on after a report.
  bool isEventEnd = false;
  bool isContact = false;
  std::string contactName;
};

}  // namespace oona
