#pragma once

#include <string>
#include <string_view>

#include "engine/scene/message.h"
#include "engine/ui/control.h"

namespace oona {

class Text;
enum class Key;

/// One line of text that the player types. A press gives it the focus; Enter or a press elsewhere
/// takes that away.
class InputField final : public Control {
 public:
  static void Describe(Type<InputField>& type);

  bool HasFocus() const;

  void OnPointerDown(const PointerEvent& event) override;

  /// What has been entered. Code may set it; only the player's edits raise `onValueChanged`.
  std::string text;
  /// In characters; 0 is no limit.
  int characterLimit = 0;
  bool digitsOnly = false;

  /// Both pass the text.
  Event onValueChanged;
  Event onSubmit;

 private:
  friend class Input;

  void OnEnable() override { Show(); }
  void OnDisable() override;
  void OnLateUpdate() override { Show(); }

  void Insert(std::string_view typed);
  void Compose(std::string_view unfinished);
  void Press(Key key);
  void OnFocusLost();

  /// As much of `typed` as the field takes.
  std::u32string Accepted(std::string_view typed) const;
  size_t CaretIndex() const;
  void Change(const std::u32string& characters);
  void Show();

  Ref<Text> label;
  Ref<SceneObject> placeholder;
  Ref<SceneObject> caret;

  /// Counted from the end, so that the caret stays there when code sets the text.
  size_t charactersAfterCaret = 0;
  std::string composition;
  int64_t lastEditStep = 0;
};

}  // namespace oona
