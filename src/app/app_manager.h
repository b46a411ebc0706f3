#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/fault_notices.h"
#include "app/music_rotation.h"
#include "app/services/permission_flow.h"
#include "app/services/reminders.h"
#include "app/services/storage.h"
#include "data/global.h"
#include "engine/scene/message.h"
#include "engine/scene/persistent.h"

namespace oona {

class GameSceneManager;
class HomeSceneManager;
class MainSceneManager;

/// The hub: it starts the game up, knows the live scene controller and serves every scene.
class AppManager final : public Persistent<AppManager>, public Storage {
 public:
  static constexpr const char* kObjectName = "AppManager";
  static void Describe(Type<AppManager>& type);

  /// The handshake of a scene controller. It is answered with "ok" once the save is ready: some frames
  /// later on the cold start, and before this call returns ever after.
  void Init(SceneObject* target, std::string stringCallback);
  /// Whether a start-up has run to its end, settings included.
  bool IsLoaded() const { return isLoaded; }
  /// Each builds its database service unless that exists, and tells whether it had to.
  static bool InitDBManager();
  static bool InitBoxManager();
  /// Frees the resources that nothing refers to.
  static void Reset();

  void SetBgmList(const std::vector<BgmData>& list) { music.SetBgmList(list); }
  void NextBgm(Scene scene) { music.NextBgm(scene); }
  static void PlayBGM(const std::string& soundCode, const std::string& soundName);

  /// Darkens the screen, then changes scene: through the loading scene, or directly.
  void CreateLoadingFadePop(Scene target) { CreateFade(target, "LoadingFadePop", "CallbackLoadingFade"); }
  void CreateFadeOutPop(Scene target) { CreateFade(target, "FadeOutPop", "CallbackFadeOut"); }
  /// Opens a notice that shows the interface text of that key.
  static void CreateAdsNoticePop(const std::string& text_id);
  /// Tells the player that one stage cannot be played.
  void TellStageIsDamaged() { faults.CarryOn("StageDamaged"); }
  static void CreateTouchEffect(Vec2 position);

  /// One buzz, unless the player has switched vibration off.
  static void Vibration();

  void InitNotification() { reminders.DrawTexts(); }
  static void RegistNotification(int id, const std::string& text, int add_day, std::string_view time) {
    Reminders::RegistNotification(id, text, add_day, time);
  }
  static void CancelAllNotification() { Reminders::CancelAllNotification(); }

  /// The requester hears false when it has the permission, and true when the player left for the settings.
  void CheckPermission(std::string permission, SceneObject* target, std::string stringCallback) {
    permissions.CheckPermission(std::move(permission), target, std::move(stringCallback));
  }
  static bool IsUserPermission(std::string_view permission) { return PermissionFlow::IsUserPermission(permission); }
  void CreatePermissionNoticePop(const std::string& text_id) { permissions.CreatePermissionNoticePop(text_id); }
  static void OpenAppSetting() { PermissionFlow::OpenAppSetting(); }
  const std::string& GetCurruntPermission() const { return permissions.permission; }

  // On iOS a permission is called an authorization; the host's `System` answers for either.
  void CheckiOSAuthorization(std::string kind, SceneObject* target, std::string stringCallback) {
    permissions.CheckiOSAuthorization(std::move(kind), target, std::move(stringCallback));
  }
  static bool IsUserAuthorization(std::string_view kind) { return IsUserPermission(kind); }
  const std::string& GetCurruntiOSAuth() const { return permissions.authorization; }

  /// Each controller stores itself here once its `Init` call has returned.
  Ref<GameSceneManager> gameMgr;
  Ref<MainSceneManager> mainMgr;
  Ref<HomeSceneManager> homeMgr;

 private:
  void OnUpdate() override;
  void OnLateUpdate() override { faults.Watch(); }
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  Routine StartInit();

  void CreateFade(Scene target, const char* name, const char* callback);
  void CallbackLoadingFade();
  void CallbackFadeOut();
  void CallbackPermissionRequest() { permissions.CallbackPermissionRequest(); }

  Ref<SceneObject> initTarget;
  std::string initStringCallback;
  RoutineHandle coInit;
  bool isLoaded = false;

  Ref<SceneObject> goFade;
  Scene loadingScene = Scene::None;

  bool isEffectClick = false;
  Vec2 startTouchPos{0, 0};
  Vec2 endTouchPos{0, 0};

  MusicRotation music{*this};
  Reminders reminders;
  PermissionFlow permissions{*this};
  FaultNotices faults{*this};
};

}  // namespace oona
