#pragma once

#include <string>

#include "engine/scene/component.h"

namespace oona {

class Text;

/// A message that fades in, stays for a while, fades out and destroys itself.
class ToastPopSetter final : public Component {
 public:
  static void Describe(Type<ToastPopSetter>& type);

  void Init(std::string text, float duration);
  /// Replaces the text and starts the wait afresh, without fading in again.
  void UpdateComment(std::string text, float duration);

 private:
  void Validate(const Validator& check) const override;

  Routine FadeOutAfter(float seconds);
  void Destroy() { Object().Destroy(); }

  Ref<Text> comment;
  RoutineHandle coTimer;
};

}  // namespace oona
