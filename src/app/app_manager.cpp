/*
 * Starts the game and answers the scene controller that asked for it. Init keeps that requester
 * and runs StartInit, which waits for BuildServices and the save preparation, sends "ok" and then
 * loads the settings and sets isLoaded. Later handshakes take the same path, but isLoaded lets
 * them skip the checks of both databases. The rest serves running scenes: fades that remember
 * their target until the popup calls back by method name, touch effects, music, and reminders that
 * are scheduled when the player goes away.
 */
#include "app/app_manager.h"

#include "app/save_preparation.h"
#include "app/services/ad_mob_manager.h"
#include "app/services/ads_notice_pop_setter.h"
#include "app/services/android_manager.h"
#include "app/services/firebase_manager.h"
#include "app/sound/sound_manager.h"
#include "app/tov_scene_manager.h"
#include "app/ui/fade_pop.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/device/devices.h"
#include "engine/resources/resources.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"

namespace oona {
namespace {

/// A press that ends nearer to where it began is a tap.
constexpr float kTapDistance = 10;

/// Tells whether the service's object had to be built.
bool BuildIfMissing(const char* name) {
  if (SceneObject::Find(name)) return false;
  const Ref<SceneObject> prefab = Utility::GetPrefabs(name);
  if (!prefab) Resources::Get().ReportDamage(fmt::format("{} has no template", name));
  // The name is what Find looks for, and BuildServices ends only once Find succeeds for both
  // services.
  prefab->Instantiate().SetName(name);
  return true;
}

// Repeats until a pass finds nothing missing. On a cold start the first pass builds both services,
// with a frame's wait after each, and the second finds them and leaves. When both exist already,
// nothing is awaited, which a later Init needs to be answered before it returns.
Routine BuildServices() {
  while (true) {
    bool wasMissing = false;
    for (const auto build : {AppManager::InitDBManager, AppManager::InitBoxManager}) {
      if (!build()) continue;
      wasMissing = true;
      co_await NextFrame();
    }
    if (!wasMissing) break;
    co_await EndOfFrame();
    // Reached only after a pass that built something, so later handshakes do not repeat it.
    AndroidManager::Instance().Init();
  }
}

}  // namespace

// CreateFade passes the first two of these names as strings, so a renamed method has to keep its
// string or change it in both places.
void AppManager::Describe(Type<AppManager>& type) {
  type.Method("CallbackLoadingFade", &AppManager::CallbackLoadingFade);
  type.Method("CallbackFadeOut", &AppManager::CallbackFadeOut);
  type.Method("CallbackPermissionRequest", &AppManager::CallbackPermissionRequest);
}

// ---- Start-up

void AppManager::Init(SceneObject* target, std::string stringCallback) {
  DebugLog("Screen Width = {}, Height = {}", Screen::Size().x, Screen::Size().y);
  initTarget = target;
  initStringCallback = std::move(stringCallback);
  coInit = StartRoutine(StartInit());
}

bool AppManager::InitDBManager() { return BuildIfMissing(DBManager::kObjectName); }

bool AppManager::InitBoxManager() { return BuildIfMissing(BoxManager::kObjectName); }

Routine AppManager::StartInit() {
  co_await BuildServices();

  // A save that was filled from a damaged content database would stay without its stages for good.
  if (!isLoaded && !DBManager::Instance().Database().CheckSound()) co_return;

  SavePreparation save;
  // When the write check fails, Run is skipped and IsReady stays false, so the next line gives up.
  if (isLoaded || BoxManager::Instance().Database().CheckWritable()) co_await save.Run();
  if (!save.IsReady()) co_return faults.GiveUp("SaveFailed");
  faults.WatchSave();
  if (save.IsNewToPermissions()) permissions.isPermissionVerInstallUser = true;

  Utility::InitStrechSizes();
  AdMobManager::Instance().Init();
  // The controller may go on from here, half a second before the settings are loaded and IsLoaded
  // turns true.
  SendIfSet(initTarget, initStringCallback, "ok");

  co_await Seconds(0.5F);
  InitNotification();
  BoxManager::Instance().LoadSettings();
  isLoaded = true;
  FirebaseManager::Instance().Init("Normal", save.IsFirstStart(), save.IsUpdated());
}

void AppManager::Reset() { Resources::Get().ReleaseUnused(); }

// ---- Going away and coming back

void AppManager::OnApplicationPause(bool isPaused) {
  CancelAllNotification();
  if (isPaused) {
    reminders.Schedule();
  } else if (isLoaded) {
    // Before isLoaded is set there is no need for this, as StartInit draws the texts itself.
    InitNotification();
  }
}

void AppManager::OnApplicationQuit() {
  gameMgr = nullptr;
  mainMgr = nullptr;
  homeMgr = nullptr;
  StopRoutine(coInit);
  music.Stop();
  reminders.Schedule();
}

// ---- What every scene shows and plays

void AppManager::PlayBGM(const std::string& soundCode, const std::string& soundName) {
  SoundManager::Instance().PlaySound(SoundManager::SoundType::BGM, soundCode, soundName, 0);
}

void AppManager::Vibration() {
  if (Global::vibrationVal > 0) Device().system.Vibrate();
}

void AppManager::CreateFade(Scene target, const char* name, const char* callback) {
  DebugLog("========Create{} : {}", name, NamesOf(target).at(static_cast<size_t>(target)));
  // The popup calls back without an argument, so the target waits here. A second fade destroys the
  // first and its target wins.
  loadingScene = target;
  if (goFade) goFade->Destroy();
  goFade = CreatePopup(Utility::GetPrefabs_Public(name), SceneObject::Find("Canvas"));
  goFade->Require<FadePop>().FadeOut(&Object(), callback);
}

void AppManager::CallbackLoadingFade() { Tov_SceneManager::Instance().LoadScene(loadingScene, false); }

void AppManager::CallbackFadeOut() { Tov_SceneManager::Instance().LoadScene(loadingScene, true); }

void AppManager::CreateAdsNoticePop(const std::string& text_id) {
  DebugLog("========CreateAdsNoticePop text = {}", text_id);
  OpenPopup<AdsNoticePopSetter>(Utility::GetPrefabs_Public("AdsNoticePop"), SceneObject::Find("Popups"), text_id);
}

// The end position follows the finger while it is down and is judged on release. A press from
// (100, 100) to (103, 104) covers 5 and shows the effect; one to (106, 108) covers exactly 10 and
// does not.
void AppManager::OnUpdate() {
  const Input& input = Input::Get();
  if (input.TouchCount() > 0) {
    // The exchange yields false only in the first frame of a press, so the start is recorded once.
    if (!std::exchange(isEffectClick, true)) startTouchPos = input.PointerPosition();
    endTouchPos = input.PointerPosition();
  } else if (std::exchange(isEffectClick, false) && glm::distance(startTouchPos, endTouchPos) < kTapDistance) {
    CreateTouchEffect(endTouchPos);
  }
}

void AppManager::CreateTouchEffect(Vec2 position) {
  SceneObject* canvas = SceneObject::Find("Canvas");
  if (!canvas) return;
  const Ref<SceneObject> prefab = Utility::GetPrefabs_Public("TouchEffect");
  SceneObject& effect = prefab->Instantiate(canvas);
  effect.SetPosition(position);
  effect.SetActive(true);
}

}  // namespace oona
