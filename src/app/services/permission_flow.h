#pragma once

#include <string>
#include <string_view>

#include "engine/scene/message.h"

namespace oona {

inline constexpr const char* kMicrophonePermission = "android.permission.RECORD_AUDIO";

/// Gets the player to grant a runtime permission: through the system's own dialog where that has never
/// been shown, and else through a notice that leads to the application's settings.
class PermissionFlow {
 public:
  /// `hub` runs the check and receives the notice's answer, which it passes on.
  explicit PermissionFlow(Component& hub) : hub(hub) {}

  void CheckPermission(std::string wanted, SceneObject* target, std::string stringCallback);
  void CheckiOSAuthorization(std::string wanted, SceneObject* target, std::string stringCallback);
  static bool IsUserPermission(std::string_view permission);

  /// Does nothing while a notice is open.
  void CreatePermissionNoticePop(const std::string& text_id);
  /// The player chose the notice's settings button.
  void CallbackPermissionRequest();
  static void OpenAppSetting();

  /// The save is new, or older than the first release that asked for a permission.
  bool isPermissionVerInstallUser = false;
  /// What the last check of each kind asked for.
  std::string permission;
  std::string authorization;

 private:
  /// Tells the requester that the player has been to the settings.
  static constexpr bool isRefreshPermission = true;

  Routine PermissionCheck() { return Check(permission); }
  Routine AuthCheck() { return Check(authorization); }
  Routine Check(std::string wanted);
  void CloseNotice();

  Component& hub;
  Ref<SceneObject> permissionTarget;
  std::string stringCallbackPermission;
  Ref<SceneObject> goPermission;
};

}  // namespace oona
