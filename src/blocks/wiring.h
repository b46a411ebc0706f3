#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/message.h"
#include "engine/ui/pointer.h"

namespace oona {

// What all the blocks use to act on one another.

using Objects = std::vector<Ref<SceneObject>>;

/// Keeps a gesture to one finger: the last to have come down on its object.
class Grip {
 public:
  void Take(const PointerEvent& event) { finger = event.finger; }
  bool Has(const PointerEvent& event) const { return finger == event.finger; }
  /// That finger has been lifted by the player.
  bool IsReleasedBy(const PointerEvent& event) const { return Has(event) && !event.isCancelled; }

 private:
  int finger = 0;
};

/// Fires an action key on every reaction of `object`. True when any of them answered.
bool FireKey(const SceneObject& object, std::string_view key);
/// The same, except that an empty key fires nothing.
void FireKeyIfSet(const SceneObject& object, std::string_view key);

/// Whether a need is met: every object's own switch is in that state.
bool AreAll(const Objects& objects, bool active);

/// The object's picture stops taking input.
void TouchSleep(const SceneObject& object);
void PlayTouchSound();

/// Switches an object on and plays a state of its animator.
void ShowAndPlay(SceneObject& object, std::string_view state = "Start");

}  // namespace oona
