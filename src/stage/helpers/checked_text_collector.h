#pragma once

#include "engine/scene/message.h"

namespace oona {

class Animator;
class Text;

/// The display of a keypad: it collects the keys and compares them with the answer.
class CheckedTextCollector final : public Component {
 public:
  static void Describe(Type<CheckedTextCollector>& type);

 private:
  void Validate(const Validator& check) const override;
  /// The wait that would end it stops with the object.
  void OnDisable() override { isError = false; }

  /// A full display drops its oldest character.
  void Input(const std::string& text);
  void Back();
  void Clear() { Show({}); }
  void Enter();

  void Show(std::u32string text);
  Routine RejectAnswer();

  Ref<Text> printText;
  std::string baseText;
  Ref<SceneObject> target;
  std::string methodName;
  std::string methodValue;
  int failCountLimit = 0;
  Ref<SceneObject> wrongTarget;
  std::string wrongMethodName;
  std::string wrongMethodValue;
  bool isFailEft = false;
  Ref<Animator> failEftObj;
  float failEftTime = 0;

  std::u32string entered;
  int failCount = 0;
  /// The fail effect is playing.
  bool isError = false;
};

}  // namespace oona
