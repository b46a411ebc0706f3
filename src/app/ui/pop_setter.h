#pragma once

#include <string>
#include <utility>

#include "engine/scene/message.h"

namespace oona {

class Button;
class Text;

/// The base of a popup's controller, which sits beside its `NoticePop`, fills the panel in `Init`
/// and handles the buttons.
class PopSetter : public Component {
 public:
  /// Whom `Answer` goes to. A popup with several answers keeps further `Callback`s of its own.
  void SetCallback(SceneObject* target, std::string stringCallback) { callback = {target, std::move(stringCallback)}; }

 protected:
  void Answer(const Value& argument = "") const { callback.Send(argument); }
  /// `NoticePop::FinishedPopup` on this popup.
  void Finish() const;
  void AnswerAndFinish(const Value& argument = "") const;

  /// A button that cannot be afforded takes no presses, and its label is dimmed.
  static void SetAvailable(Button& button, Text& label, bool isAvailable);

  Callback callback;
};

/// A copy of a popup's template that fills `parent`, above whatever is open there, not yet shown.
/// A template that did not load throws, like any empty `Ref`.
SceneObject& CreatePopup(const Ref<SceneObject>& prefab, SceneObject* parent);

/// `OpenPopup` on the popup component of `popup`.
void ShowPopup(const SceneObject& popup);

/// Creates a popup, hands `arguments` to its controller's `Init` and shows it:
///
///     OpenPopup<HintPopSetter>(Utility::GetPrefabs_GamePopup("HintPop"), popupParent, gameID)
///         .SetCallback(&Object(), "ClosedHintPop");
template <class Setter, class... Arguments>
Setter& OpenPopup(const Ref<SceneObject>& prefab, SceneObject* parent, Arguments&&... arguments) {
  auto& setter = CreatePopup(prefab, parent).Require<Setter>();
  setter.Init(std::forward<Arguments>(arguments)...);
  ShowPopup(setter.Object());
  return setter;
}

}  // namespace oona
