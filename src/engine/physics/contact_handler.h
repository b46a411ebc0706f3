#pragma once

namespace oona {

class SceneObject;

/// For a component that wants to know what its object's colliders touch. Both objects of a contact
/// hear of it once, however many colliders they have; it is a trigger when either collider is one.
///
/// Only a live component hears of a beginning. An end reaches it even when it has been switched off,
/// so that it never believes in a contact that is over.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;

  virtual void OnCollisionEnter2D(SceneObject& /*other*/) {}
  virtual void OnCollisionExit2D(SceneObject& /*other*/) {}
  virtual void OnTriggerEnter2D(SceneObject& /*other*/) {}
  virtual void OnTriggerExit2D(SceneObject& /*other*/) {}
};

}  // namespace oona
