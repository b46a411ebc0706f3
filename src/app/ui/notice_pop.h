#pragma once

#include <functional>
#include <string>

#include "app/ui/popup.h"

namespace oona {

/// A question that is answered through two actions; the popup stays around to be asked again.
class UI_Confirm : public UI_PopupBehaviour {
 public:
  using Action = std::function<void()>;

  static void Describe(Type<UI_Confirm>& type);

  using UI_PopupBehaviour::OpenPopup;
  void OpenPopup(Action ok, Action cancel);

  virtual void OnOK();
  virtual void OnCancel();

 private:
  Action okCallback;
  Action cancelCallback;
};

/// The popup component of nearly every popup: it is shown once and destroyed after closing.
class NoticePop final : public UI_Confirm {
 public:
  static void Describe(Type<NoticePop>& type);

  /// For a panel with a "Title", a "SingleButton" and a "DoubleButton": keeps one of the two.
  void Init(std::string text, SceneObject* requester, std::string stringMethod);
  void Init(std::string text, SceneObject* requester, std::string methodLeft, std::string methodRight);

  /// Closes the popup with its sound, and destroys it once it has gone from view.
  void FinishedPopup();

  void OnOK() override;
  void OnCancel() override;

 private:
  void OnDisable() override;

  void ShowForm(std::string text, std::string_view unusedButton);
  Routine DestroyLater();

  bool isDouble = false;
  Ref<SceneObject> target;
  std::string stringMethodLeftOrSingle;
  std::string stringMethodRight;
  bool isLingering = false;
};

}  // namespace oona
