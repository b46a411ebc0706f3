#pragma once

#include <string>

#include "app/ui/pop_setter.h"

namespace oona {

/// Explains a missing permission, and offers the application's settings or quitting. Its requester closes it.
class PermissionNoticePopSetter final : public PopSetter {
 public:
  static void Describe(Type<PermissionNoticePopSetter>& type);

  void Init(const std::string& text_id, SceneObject* target, std::string stringCallbackGoSetting);

 private:
  void ClickedBtnOpenAppSetting();
  void ClickedBtnQuit();

  Ref<Text> comment;
  Ref<Text> goSettingBtn;
  Ref<Text> quitBtn;
};

}  // namespace oona
