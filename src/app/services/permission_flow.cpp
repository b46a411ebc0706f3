/*
 * Checks one permission at a time and answers the requester by message. The answer is false when
 * the permission was held already, and true once the player has pressed the notice's button. The
 * notice replies to the hub's object, so the hub must pass `CallbackPermissionRequest` on to here.
 */
#include "app/services/permission_flow.h"

#include "app/services/permission_notice_pop_setter.h"
#include "app/ui/notice_pop.h"
#include "app/utility.h"
#include "engine/core/log.h"
#include "engine/device/devices.h"

namespace oona {

// The requester is stored in one place for both kinds of check, so a new check replaces the target
// and callback of one still waiting.
void PermissionFlow::CheckPermission(std::string wanted, SceneObject* target, std::string stringCallback) {
  permission = std::move(wanted);
  permissionTarget = target;
  stringCallbackPermission = std::move(stringCallback);
  hub.StartRoutine(PermissionCheck());
}

void PermissionFlow::CheckiOSAuthorization(std::string wanted, SceneObject* target, std::string stringCallback) {
  authorization = std::move(wanted);
  permissionTarget = target;
  stringCallbackPermission = std::move(stringCallback);
  hub.StartRoutine(AuthCheck());
}

bool PermissionFlow::IsUserPermission(std::string_view permission) { return Device().system.HasPermission(permission); }

Routine PermissionFlow::Check(std::string wanted) {
  co_await EndOfFrame();
  // With a notice open, a check only closes it: the permission is not looked at and no message is
  // sent.
  if (goPermission) {
    CloseNotice();
  } else if (IsUserPermission(wanted)) {
    SendIfSet(permissionTarget, stringCallbackPermission, false);
  } else if (isPermissionVerInstallUser) {
    // The requester gets no message on this path from here.
    Device().system.RequestPermission(wanted);
  } else {
    CreatePermissionNoticePop("PermissionMic");
  }
}

void PermissionFlow::CreatePermissionNoticePop(const std::string& text_id) {
  // Keeps a second notice from replacing the reference through which the first is closed.
  if (goPermission) return;
  goPermission = OpenPopup<PermissionNoticePopSetter>(Utility::GetPrefabs_Public("PermissionNoticePop"),
                                                      SceneObject::Find("Popups"), text_id, &hub.Object(),
                                                      "CallbackPermissionRequest")
                     .Object();
}

void PermissionFlow::CallbackPermissionRequest() {
  OpenAppSetting();
  // Sent whether or not the settings could be opened, and without looking at the permission, so
  // the requester must check for itself.
  SendIfSet(permissionTarget, stringCallbackPermission, isRefreshPermission);
  CloseNotice();
}

void PermissionFlow::OpenAppSetting() {
  constexpr int kInNewTask = 0x10000000;
  System& system = Device().system;
  const Intent settings{
      .action = "android.settings.APPLICATION_DETAILS_SETTINGS",
      .uri = "package:" + system.PackageName(),
      .category = "android.intent.category.DEFAULT",
      .flags = kInNewTask,
  };
  if (!system.StartActivity(settings)) Log::Warning("cannot open the application's settings");
}

void PermissionFlow::CloseNotice() {
  // Clears the member before finishing the popup, so a repeated call finds nothing to close and a
  // new notice may be opened.
  if (const Ref<SceneObject> notice = std::exchange(goPermission, nullptr))
    notice->Require<NoticePop>().FinishedPopup();
}

}  // namespace oona
