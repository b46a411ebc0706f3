#pragma once

#include "app/ui/popup.h"
#include "engine/scene/message.h"

namespace oona {

/// A fade of the whole screen, to or from its object's image.
class FadePop final : public UI_PopupBehaviour {
 public:
  static void Describe(Type<FadePop>& type);

  /// Covers the screen, blocking input, and then sends `stringMethod` to `target`.
  void FadeOut(SceneObject* target, std::string stringMethod);
  /// Starts covered and clears after `startDelay`.
  void FadeIn();

  void ClosePopup() override;

 private:
  void OnStart() override;

  Routine ReportWhenCovered();
  Routine ClearLater();

  float startDelay = 0;
  bool isAutoFadeIn = false;
  Callback callback;
};

}  // namespace oona
