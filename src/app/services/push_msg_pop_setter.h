#pragma once

#include "app/ui/pop_setter.h"

namespace oona {

class ToggleSetter;

/// The reminder settings: three switches, each saved as soon as it is flipped.
class PushMsgPopSetter final : public PopSetter {
 public:
  static void Describe(Type<PushMsgPopSetter>& type);

  void Init();

 private:
  void CallbackPush(bool on);
  void CallbackAdsPush(bool on);
  void CallbackNightPush(bool on);

  Ref<ToggleSetter> pushOn;
  Ref<ToggleSetter> adsPush;
  Ref<ToggleSetter> nightPush;
  Ref<Text> closeTxt;
};

}  // namespace oona
