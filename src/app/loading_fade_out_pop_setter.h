#pragma once

#include <string>

#include "engine/scene/message.h"

namespace oona {

/// The overlay that uncovers the map: it plays its state "Start" once, reports and goes.
class LoadingFadeOutPopSetter final : public Component {
 public:
  static void Describe(Type<LoadingFadeOutPopSetter>& type);

  void FadeOut(SceneObject* target, std::string stringCallback);

 private:
  void Validate(const Validator& check) const override;

  /// The clip's last event.
  void FadeEnd();

  Callback requester;
};

}  // namespace oona
