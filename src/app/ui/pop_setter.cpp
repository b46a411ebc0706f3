/*
 * Supplies the steps shared by popup controllers. The `OpenPopup` template creates a copy, lets
 * the controller's `Init` fill it, and shows it last; the controller later answers its requester
 * and finishes through the `NoticePop` beside it.
 */
#include "app/ui/pop_setter.h"

#include "app/ui/notice_pop.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace oona {

void PopSetter::Finish() const { Object().Require<NoticePop>().FinishedPopup(); }

void PopSetter::AnswerAndFinish(const Value& argument) const {
  Answer(argument);
  Finish();
}

void PopSetter::SetAvailable(Button& button, Text& label, bool isAvailable) {
  button.interactable = isAvailable;
  label.color.a = isAvailable ? 1 : 0.5F;
}

SceneObject& CreatePopup(const Ref<SceneObject>& prefab, SceneObject* parent) {
  // This reports a missing template by its cause, ahead of the dereference below.
  if (!prefab) Resources::Get().ReportDamage("a popup cannot be opened without its template");
  SceneObject& popup = prefab->Instantiate(parent);
  popup.FillParent();
  // The copy is active before the controller's `Init` runs on it.
  popup.SetActive(true);
  return popup;
}

void ShowPopup(const SceneObject& popup) { popup.Require<UI_PopupBehaviour>().OpenPopup(); }

}  // namespace oona
