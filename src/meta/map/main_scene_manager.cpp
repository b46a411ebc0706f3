/*
 * Sets up the map scene and runs its menus. OnCreate registers the controller with the hub, which
 * calls InitComplete by name; that fills the counters, scrolls the map to the selected stage, and
 * either starts the fade or places Oona directly. The selected stage, the current scene and the
 * permission flags live in Global, so they outlast this scene's controller. Popups and services
 * report back through method names, which must match those bound in Describe.
 */
#include "meta/map/main_scene_manager.h"

#include "app/app_manager.h"
#include "app/loading_fade_out_pop_setter.h"
#include "app/prologue_pop_setter.h"
#include "app/services/android_manager.h"
#include "app/sound/sound_manager.h"
#include "app/tov_scene_manager.h"
#include "app/ui/motion_helpers.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/map/oona_setter.h"
#include "meta/menus/channel_pop_setter.h"
#include "meta/menus/quit_pop_setter.h"
#include "meta/menus/setting_pop_setter.h"
#include "meta/menus/shop_pop_setter.h"

namespace oona {
namespace {

// An empty list means that the prologue was never closed; ClosedProloguePop adds the first entry.
bool IsPrologueDue() { return BoxManager::Instance().GetPrologues_List().empty(); }

}  // namespace

void MainSceneManager::Describe(Type<MainSceneManager>& type) {
  type.Field("markerTL", &MainSceneManager::markerTL).Required();
  type.Field("markerBR", &MainSceneManager::markerBR).Required();
  // Not marked as required, like loadingFadeOut below, so both are tested for null before use.
  type.Field("screenBlock", &MainSceneManager::screenBlock);
  type.Field("content", &MainSceneManager::content).Required();
  type.Field("oona", &MainSceneManager::oona).Required();
  type.Field("mapList", &MainSceneManager::mapList).Required();
  type.Field("loadingFadeOut", &MainSceneManager::loadingFadeOut);
  type.Field("iqNumber", &MainSceneManager::iqNumber).Required();
  type.Field("coinNumber", &MainSceneManager::coinNumber).Required();
  type.Field("catFoodCount", &MainSceneManager::catFoodCount).Required();
  type.Field("inputStage", &MainSceneManager::inputStage).Required();
  type.Field("popupParent", &MainSceneManager::popupParent).Required();

  // These names are used as strings elsewhere, as in hub.Init and FadeOut here. Renaming one means
  // changing both sides.
  type.Method("InitComplete", &MainSceneManager::InitComplete);
  type.Method("CallbackMicPermission", &MainSceneManager::CallbackMicPermission);
  type.Method("ClosedProloguePop", &MainSceneManager::ClosedProloguePop);
  type.Method("ClickedHome", &MainSceneManager::ClickedHome);
  type.Method("ClickedShop", &MainSceneManager::ClickedShop);
  // The Catfood button opens the shop as well.
  type.Method("ClickedCatFood", &MainSceneManager::ClickedShop);
  type.Method("ClickedNews", &MainSceneManager::ClickedNews);
  type.Method("ClickedSetting", &MainSceneManager::ClickedSetting);
  type.Method("CallbackBlockedStagePop", &MainSceneManager::CallbackBlockedStagePop);
  type.Method("StartedGame", &MainSceneManager::StartedGame);
  type.Method("CallbackReviewPopLeftBtn", &MainSceneManager::CallbackReviewPopLeftBtn);
  type.Method("CallbackReviewPopRightBtn", &MainSceneManager::CallbackReviewPopRightBtn);
  type.Method("ClosedGiftEventPop", &MainSceneManager::ClosedGiftEventPop);
  type.Method("ClosedGiftPop", &MainSceneManager::ClosedGiftPop);
}

// Usable only once OnCreate has stored the controller in the hub.
MainSceneManager& MainSceneManager::Live() { return *AppManager::Instance().mainMgr; }

void MainSceneManager::OnCreate() {
  AppManager& hub = AppManager::Instance();
  // A new player goes from the title straight into the prologue, with no map uncovered in between.
  if (Tov_SceneManager::Instance().IsDirect() && loadingFadeOut && hub.IsLoaded() && IsPrologueDue()) {
    loadingFadeOut->Object().Destroy();
    // InitComplete tests this reference: when null, it places Oona itself instead of waiting for
    // the fade to call StartedGame.
    loadingFadeOut = nullptr;
  }
  hub.Init(&Object(), "InitComplete");
  hub.mainMgr = this;

  inputStage->Object().SetActive(Global::isSelectableStage);
  // A hidden field is emptied, so that no earlier text stays behind in it.
  if (!Global::isSelectableStage) inputStage->text.clear();
  AndroidManager::Instance().ResetKeyLog();
}

void MainSceneManager::OnStart() { Global::scene = Scene::Main; }

void MainSceneManager::OnUpdate() {
  // While quitPop refers to a popup, another press of back opens no second one.
  if (Input::Get().IsBackReleased() && !quitPop) {
    quitPop = OpenPopup<QuitPopSetter>(Utility::GetPrefabs_MainPopup("QuitPop"), popupParent).Object();
  }
}

void MainSceneManager::InitComplete() {
  if (IsPrologueDue()) {
    OpenPopup<ProloguePopSetter>(Utility::GetPrefabs_TitlePopup("ProloguePop"), popupParent, &Object(),
                                 "ClosedProloguePop");
  }
  auto& box = BoxManager::Instance();
  RefreshIQ(box.GetHavings(HaveID::IQ));
  RefreshCoin(box.GetHavings(HaveID::Coin));
  RefreshCatFood(box.GetHavings(HaveID::Catfood));
  // Must come before Oona is placed, since it replaces a selected stage of 0 or 1 with a real
  // choice.
  FocusMap();

  if (loadingFadeOut) {
    loadingFadeOut->FadeOut(&Object(), "StartedGame");
  } else {
    // With a fade, this is left to what follows StartedGame.
    SetOonaPosition(Global::selectedStageID);
  }
  // Set only after the counters and the map are ready, so IsInit is false until then.
  isInit = true;
  CheckMicPermission();
}

void MainSceneManager::FocusMap() const {
  auto& box = BoxManager::Instance();
  const int firstClosed = box.GetStages_FirstClosedStageID();
  const int lastWin = box.GetStages_LastWinStageID();
  // A selection of 0 stands for the first closed stage, and 1 for the last one won.
  if (Global::selectedStageID == 0) Global::selectedStageID = firstClosed;
  if (Global::selectedStageID == 1) Global::selectedStageID = lastWin;

  // Skipped stages count for the limit too, or a few skips would leave the next stage out of reach.
  const float limit = std::max(FocusOf(lastWin), FocusOf(firstClosed - 1));
  mapList->Require<ScrollView>().SetVerticalNormalizedPosition(FocusOf(Global::selectedStageID));
  mapList->Require<ScrollBreaker>().SetLimitNormalize(limit);
}

float MainSceneManager::FocusOf(int stage) const {
  // How far the content can scroll: its height less one reference screen.
  const float travel = content->Size().y - Screen::kReference.y;
  const SceneObject* node = FindNode(stage);
  // A missing node, or content no taller than the screen, gives 0 and avoids a division by zero.
  if (!node || travel <= 0) return 0;
  // With a screen height of 1000 and content of 5000, the travel is 4000: a node at 2500 gives
  // (2500 - 500) / 4000 = 0.5. A node at 300 would give a negative value and is held at 0.
  return Clamp01((node->AnchoredPosition().y - Screen::kReference.y / 2) / travel);
}

SceneObject* MainSceneManager::FindNode(int stage) const {
  // Nodes are found by name, which has to be the plain stage number, such as "12".
  return Utility::FindSceneObject(*content, std::to_string(stage));
}

bool MainSceneManager::IsInViewBand(const SceneObject& object) const {
  const float y = object.Position().y;
  // Only the height counts, and both edges are inside. The top marker has the larger y.
  return y >= GetBottomRightLimit().Position().y && y <= GetTopLeftLimit().Position().y;
}

void MainSceneManager::CheckMicPermission() const {
  if (!Global::isUsePermission) return;
  // The exchange returns the old flag and sets it, so only the first check sees true here. Later
  // visits ask again only when the first-cleared stage equals the target.
  const bool isFirstOfRun = !std::exchange(Global::is1stPermission, true);
  if (isFirstOfRun || Global::firstClearStageID == Global::target2ndPermissionStageID) {
    AppManager::Instance().CheckPermission(kMicrophonePermission, &Object(), "CallbackMicPermission");
  }
}

void MainSceneManager::CallbackMicPermission(bool is_refreshPermission) {
  // The answer is only logged; LoadGameScene reads the permission itself.
  DebugLog("Microphone permission to be read again: {}", is_refreshPermission);
}

// Until this has run the prologue stays due, and the next set-up of the map opens it again.
void MainSceneManager::ClosedProloguePop() { BoxManager::Instance().AddPrologues(1); }

void MainSceneManager::RefreshIQ(int iq) const { iqNumber->text = std::to_string(iq); }
void MainSceneManager::RefreshCoin(int coin) const { coinNumber->text = std::to_string(coin); }
void MainSceneManager::RefreshCatFood(int ea) const { catFoodCount->text = std::to_string(ea); }

void MainSceneManager::ClickedHome() {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_10_1);
  LoadHomeScene();
}

void MainSceneManager::ClickedShop() {
  PlaySfx(SoundCode::SFX_2);
  OpenPopup<ShopPopSetter>(Utility::GetPrefabs_MainPopup("ShopPop"), popupParent);
}

void MainSceneManager::ClickedNews() {
  PlaySfx(SoundCode::SFX_2);
  OpenPopup<ChannelPopSetter>(Utility::GetPrefabs_MainPopup("ChannelPop"), popupParent);
}

void MainSceneManager::ClickedSetting() {
  PlaySfx(SoundCode::SFX_2);
  OpenPopup<SettingPopSetter>(Utility::GetPrefabs_MainPopup("SettingPop"), popupParent);
}

// Neither method does anything in a scene without a block object.
void MainSceneManager::ScreenBlock() const {
  if (screenBlock) screenBlock->SetActive(true);
}

void MainSceneManager::ScreenBlockOff() const {
  if (screenBlock) screenBlock->SetActive(false);
}

void MainSceneManager::LoadGameScene() const {
  // The block goes up before the load is asked for, so that the map takes no more taps meanwhile.
  ScreenBlock();
  // Read at each entry, so a permission changed since the last stage is taken into account.
  Global::isUsableMicrophone = AppManager::IsUserPermission(kMicrophonePermission);
  Global::scene = Scene::Game;
  Tov_SceneManager::Instance().LoadScene(Scene::Game, true);
}

void MainSceneManager::LoadHomeScene() const {
  ScreenBlock();
  // Names the scene being loaded; OnStart sets it back to Main when the map returns.
  Global::scene = Scene::Home;
  Tov_SceneManager::Instance().LoadScene(Scene::Home, false);
}

}  // namespace oona
