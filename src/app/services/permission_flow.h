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

  void CheckPermission(std::string wanted, Callback newRequester);
  static bool IsUserPermission(std::string_view permission);
  const std::string& GetCurruntPermission() const { return permission; }

  // On iOS a permission is called an authorization; the host's `System` answers for either.
  void CheckiOSAuthorization(std::string kind, Callback newRequester) {
    CheckPermission(std::move(kind), std::move(newRequester));
  }
  static bool IsUserAuthorization(std::string_view kind) { return IsUserPermission(kind); }
  const std::string& GetCurruntiOSAuth() const { return permission; }

  /// Does nothing while a notice is open.
  void CreatePermissionNoticePop(const std::string& text_id);
  /// The player chose the notice's settings button.
  void CallbackPermissionRequest();
  static void OpenAppSetting();

  /// The save is new, or older than the first release that asked for a permission.
  bool isPermissionVerInstallUser = false;

 private:
  Routine PermissionCheck();
  void CloseNotice();

  Component& hub;
  std::string permission;
  Callback requester;
  Ref<SceneObject> goPermission;
};

}  // namespace oona
