/*
 * Runs the home scene: its buttons, the cat count, the album mode, the toasts and the changing
 * grandmas. OnCreate enters the manager in AppManager, where Live finds it for the cats, and
 * passes on InitComplete by name; that method fills in the count, centres the map and starts the
 * hearts. OnEnable starts the routine that swaps the grandmas. The exit goes through
 * LoadMainScene, which blocks the screen before it requests the main scene.
 */
#include "meta/home/home_scene_manager.h"

#include "app/app_manager.h"
#include "app/services/android_manager.h"
#include "app/sound/sound_manager.h"
#include "app/tov_scene_manager.h"
#include "app/ui/pop_setter.h"
#include "app/ui/toast_pop_setter.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/collection/cat_box_pop_setter.h"

namespace oona {
namespace {

constexpr int kUsualGrandmaSeconds = 5;
constexpr float kToastSeconds = 1.6F;
constexpr float kToastY = -500;

}  // namespace

void HomeSceneManager::Describe(Type<HomeSceneManager>& type) {
  type.Field("catRoot", &HomeSceneManager::catRoot).Required();
  type.Field("catHeart", &HomeSceneManager::catHeart).Required();
  type.Field("markerTL", &HomeSceneManager::markerTL).Required();
  type.Field("markerBR", &HomeSceneManager::markerBR).Required();
  // This field may stay empty, which ScreenBlock checks. The same holds for grandmas, without
  // which no changer is started.
  type.Field("screenBlock", &HomeSceneManager::screenBlock);
  type.Field("mapList", &HomeSceneManager::mapList).Required();
  type.Field("exit", &HomeSceneManager::exit).Required();
  type.Field("catCount", &HomeSceneManager::catCount).Required();
  type.Field("catCountState", &HomeSceneManager::catCountState).Required();
  type.Field("photoClose", &HomeSceneManager::photoClose).Required();
  type.Field("photoOpen", &HomeSceneManager::photoOpen).Required();
  type.Field("photoFrame", &HomeSceneManager::photoFrame).Required();
  type.Field("grandmas", &HomeSceneManager::grandmas);
  type.Field("minTime", &HomeSceneManager::minTime);
  type.Field("maxTime", &HomeSceneManager::maxTime);
  type.Field("popupParent", &HomeSceneManager::popupParent).Required();

  type.Method("InitComplete", &HomeSceneManager::InitComplete);
  type.Method("ClickedCatBox", &HomeSceneManager::ClickedCatBox);
  type.Method("ClickedExit", &HomeSceneManager::ClickedExit);
  type.Method("ClickedPhotoClose", &HomeSceneManager::ClickedPhotoClose);
  type.Method("ClickedPhotoOpen", &HomeSceneManager::ClickedPhotoOpen);
  type.Method("ClickedPhotoFrame", &HomeSceneManager::ClickedPhotoFrame);
}

void HomeSceneManager::Validate(const Validator& check) const {
  check.State(photoFrame, "Start");
  for (const SceneObject* grandma : grandmas) {
    check.State(grandma, "FadeIn");
    check.State(grandma, "FadeOut");
  }
}

// Usable only once OnCreate has set homeMgr, since the pointer is dereferenced unchecked.
HomeSceneManager& HomeSceneManager::Live() { return *AppManager::Instance().homeMgr; }

void HomeSceneManager::OnCreate() {
  // A minimum of 0 counts as not set and becomes 5. The maximum is then raised if needed, so 8 and
  // 3 become 8 and 8 and the range is never reversed.
  if (minTime == 0) minTime = kUsualGrandmaSeconds;
  maxTime = std::max(maxTime, minTime);
  AppManager& hub = AppManager::Instance();
  hub.Init(&Object(), "InitComplete");
  hub.homeMgr = this;
  AndroidManager::Instance().ResetKeyLog();
}

void HomeSceneManager::OnEnable() {
  // Restarting keeps a second enabling from leaving two changers at work. The current grandmaIdx
  // survives it, so the figure on show can still fade out.
  if (!grandmas.empty()) Restart(coChanger, StartGrandMotherChanger());
}

void HomeSceneManager::OnStart() { Global::scene = Scene::Home; }

void HomeSceneManager::InitComplete() {
  auto& box = BoxManager::Instance();
  RefreshCatCount(static_cast<int>(box.GetNewCats_List_InHome().size()),
                  static_cast<int>(box.GetNewCats_List().size()));
  isInit = true;
  mapList->Require<ScrollView>().SetNormalizedPosition({0.5F, 0.5F});
  InitHearts();
}

bool HomeSceneManager::IsInView(const SceneObject& object) const {
  const Vec2 topLeft = GetTopLeftLimit().Position();
  const Vec2 bottomRight = GetBottomRightLimit().Position();
  // The rectangle runs from its lower left to its upper right corner, so the markers' coordinates
  // are mixed: (-5, 3) and (5, -3) give (-5, -3) to (5, 3). Only the object's position is tested,
  // not its size.
  return Rect{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}.Contains(object.Position());
}

// For 3 cats out of 12 it shows 3 / 12, with the slash smaller than the numbers.
void HomeSceneManager::RefreshCatCount(int ea, int limit) const {
  catCountState->text = fmt::format("<size=57>{0}<size=45> / <size=57>{1}", ea, limit);
}

void HomeSceneManager::ClickedCatBox() {
  PlaySfx(SoundCode::SFX_2);
  CreateCatBoxPop();
}

void HomeSceneManager::CreateCatBoxPop() const {
  OpenPopup<CatBoxPopSetter>(Utility::GetPrefabs_HomePopup("CatBoxPop"), popupParent);
}

// The two groups of controls are switched in opposite directions. The cats ask for isAlbumMode in
// their own updates, and those not at home then change between hidden and silhouette.
void HomeSceneManager::SetAlbumMode(bool isOn) {
  PlaySfx(SoundCode::SFX_2);
  for (SceneObject* usual : {exit, catCount, photoClose}) usual->SetActive(!isOn);
  for (SceneObject* album : {photoOpen, photoFrame}) album->SetActive(isOn);
  // The frame has been made active just above, so its animator is ready to play.
  if (isOn) photoFrame->Require<Animator>().Play("Start");
  isAlbumMode = isOn;
}

void HomeSceneManager::ClickedPhotoFrame() { DebugLog("The photo frame was pressed"); }

Routine HomeSceneManager::StartGrandMotherChanger() {
  // The index past the last figure stands for an empty place: with two grandmas, 0 and 1 are
  // figures and 2 is nobody.
  const int nobody = static_cast<int>(grandmas.size());
  const auto play = [&](const char* state) {
    if (grandmaIdx < nobody) grandmas[grandmaIdx]->Require<Animator>().Play(state);
  };
  while (true) {
    // A negative index marks the very first run, which begins with nobody and waits just one
    // second.
    const bool isFirstRun = grandmaIdx < 0;
    if (isFirstRun) grandmaIdx = nobody;
    co_await Seconds(isFirstRun ? 1 : static_cast<float>(Random::Range(minTime, maxTime)));
    play("FadeOut");
    const int drawn = Random::Range(0, nobody + 1);
    // Drawing the current index again moves on to the next one, so each round brings a change.
    // With two grandmas and nobody on show, a draw of 2 becomes (2 + 1) % 3 = 0.
    grandmaIdx = drawn == grandmaIdx ? (drawn + 1) % (nobody + 1) : drawn;
    play("FadeIn");
  }
}

void HomeSceneManager::OpenZoomMinToast() { CreateToastPop(UIText("ZoomMin"), kToastSeconds, kToastY); }
void HomeSceneManager::OpenZoomMaxToast() { CreateToastPop(UIText("ZoomMax"), kToastSeconds, kToastY); }

void HomeSceneManager::CreateToastPop(std::string text, float duration, float y) {
  // An existing toast takes over the new text and duration, so repeated zooming does not pile them
  // up. It keeps its place, as y is used only for a new one.
  if (toast) return toast->UpdateComment(std::move(text), duration);
  toast = CreatePopup(Utility::GetPrefabs_Public("ToastPop"), popupParent).Require<ToastPopSetter>();
  toast->Object().SetAnchoredPosition({0, y});
  toast->Init(std::move(text), duration);
}

void HomeSceneManager::ClickedExit() {
  PlaySfx(SoundCode::SFX_3);
  PlaySfx(SoundCode::SFX_10_2);
  LoadMainScene();
}

void HomeSceneManager::ScreenBlock() const {
  if (screenBlock) screenBlock->SetActive(true);
}

void HomeSceneManager::LoadMainScene() const {
  ScreenBlock();
  Global::scene = Scene::Main;
  Tov_SceneManager::Instance().LoadScene(Scene::Main, false);
}

// Blocks the screen before the wait, not just before the loading, so that the pause is covered
// too. The second call in LoadMainScene changes nothing.
Routine HomeSceneManager::DelayLoadMainScene(float sec) const {
  ScreenBlock();
  co_await Seconds(sec);
  LoadMainScene();
}

}  // namespace oona
