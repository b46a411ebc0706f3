#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/roster.h"

namespace oona {

/// Finds the objects whose colliders overlap, and tells their `ContactHandler`s what has changed.
class Contacts {
 public:
  void Join(Collider2D& collider) { colliders.Join(collider); }
  /// Ends the contacts of an object that is being destroyed, while it can still be named.
  void Forget(SceneObject& object);

  /// Reports the contacts that have ended and then the new ones, in the order in which their colliders
  /// were enabled.
  void Advance();

 private:
  struct Contact {
    Ref<SceneObject> first;
    Ref<SceneObject> second;
    bool isTrigger = false;

    bool Involves(const SceneObject* object) const { return first.Get() == object || second.Get() == object; }
    bool operator==(const Contact& other) const {
      return isTrigger == other.isTrigger && Involves(other.first) && Involves(other.second);
    }
  };

  struct Overlap {
    Contact contact;
    const Collider2D* first;
    const Collider2D* second;
  };

  std::vector<Overlap> FindOverlaps();
  template <class Predicate>
  void EndWhere(Predicate isOver);

  Roster<Collider2D> colliders;
  std::vector<Contact> current;
};

}  // namespace oona
