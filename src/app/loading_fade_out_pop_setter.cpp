/*
 * Plays the overlay's animation and answers its requester at the end. FadeOut stores the callback
 * before it starts the state, since the clip later calls FadeEnd by its registered name, which
 * sends the answer and destroys the object.
 */
#include "app/loading_fade_out_pop_setter.h"

#include "engine/animation/animator.h"
#include "engine/resources/validator.h"

namespace oona {

void LoadingFadeOutPopSetter::Describe(Type<LoadingFadeOutPopSetter>& type) {
  type.Method("FadeEnd", &LoadingFadeOutPopSetter::FadeEnd);
}

void LoadingFadeOutPopSetter::Validate(const Validator& check) const { check.State(&Object(), "Start"); }

void LoadingFadeOutPopSetter::FadeOut(SceneObject* target, std::string stringCallback) {
  requester = {target, std::move(stringCallback)};
  Object().Require<Animator>().Play("Start");
}

void LoadingFadeOutPopSetter::FadeEnd() {
  requester.Send();
  Object().Destroy();
}

}  // namespace oona
