/*
 * Small helpers through which one block fires another's reactions, tests switches, or changes its
 * picture and animation.
 */
#include "blocks/wiring.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "blocks/reactions/event_target_action.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace oona {

bool FireKey(const SceneObject& object, std::string_view key) {
  bool isAnswered = false;
  // The call stands to the right of |=, which doesn't short-circuit, so later reactions still run
  // after one has answered.
  for (EventTargetAction* reaction : object.GetAll<EventTargetAction>()) isAnswered |= reaction->SetAction(key);
  return isAnswered;
}

void FireKeyIfSet(const SceneObject& object, std::string_view key) {
  if (!key.empty()) FireKey(object, key);
}

bool AreAll(const Objects& objects, bool active) {
  // A missing object counts as switched off, and an empty list meets either need.
  return std::ranges::all_of(objects,
                             [active](const auto& object) { return (object && object->IsActive()) == active; });
}

void TouchSleep(const SceneObject& object) {
  if (auto* image = object.Get<Image>()) image->raycastTarget = false;
}

void PlayTouchSound() { PlaySfx(SoundCode::SFX_2); }

void ShowAndPlay(SceneObject& object, std::string_view state) {
  object.SetActive(true);
  object.Require<Animator>().Play(state);
}

}  // namespace oona
