#pragma once

#include "app/ui/popup_animations.h"

namespace oona {

/// Shows and hides a popup: a blackout that covers its parent, with a panel on it.
class UI_PopupBehaviour : public Component {
 public:
  static void Describe(Type<UI_PopupBehaviour>& type);

  /// Both do nothing when the popup is in that state already.
  virtual void OpenPopup();
  virtual void ClosePopup();
  bool IsOpend() const { return isOpend; }

  /// A parent is hidden for as long as its child is open.
  void OpenChildPopup();
  void CloseChildPopup();

  /// The whole popup, blackout included.
  Ref<CanvasGroup> popupGroup;
  Ref<CanvasGroup> popupPanel;
  Ref<UI_PopupBehaviour> parentPopup;

 protected:
  void OnAttach() override;

  /// Plays the hide animation and lets input through, whether or not the popup counts as open.
  void Hide();

  UIAnimation_ShowPopup animation_ShowPopup;
  UIAnimation_HidePopup animation_HidePopup;

 private:
  void SetTakesInput(bool takesInput);

  bool isOpend = false;
};

}  // namespace oona
