#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/message.h"

namespace oona {

// What all the blocks use to act on one another.

using Objects = std::vector<Ref<SceneObject>>;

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
