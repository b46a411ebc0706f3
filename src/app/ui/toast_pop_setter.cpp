/*
 * Runs a toast from its fade-in to its fade-out: Init plays the first and leaves the text and the
 * wait to UpdateComment, whose timer plays the second.
 */
#include "app/ui/toast_pop_setter.h"

#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "engine/ui/text.h"

namespace oona {

void ToastPopSetter::Describe(Type<ToastPopSetter>& type) {
  type.Field("comment", &ToastPopSetter::comment).Required();
  type.Method("Destroy", &ToastPopSetter::Destroy);
}

void ToastPopSetter::Validate(const Validator& check) const {
  check.State(&Object(), "FadeIn");
  check.State(&Object(), "FadeOut");
}

void ToastPopSetter::Init(std::string text, float duration) {
  Object().Require<Animator>().Play("FadeIn");
  UpdateComment(std::move(text), duration);
}

void ToastPopSetter::UpdateComment(std::string text, float duration) {
  comment->text = std::move(text);
  // One handle holds the wait, so a new text replaces it: a 3 second text set 2 seconds into the
  // last one still gets its full 3.
  Restart(coTimer, FadeOutAfter(duration));
}

Routine ToastPopSetter::FadeOutAfter(float seconds) {
  co_await Seconds(seconds);
  Object().Require<Animator>().Play("FadeOut");
}

}  // namespace oona
