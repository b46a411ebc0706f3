/*
 * Runs the settings popup and the information popup that opens from it. Init shows the stored
 * values on three toggles and hands each toggle the name of a callback that Describe registers. A
 * flipped toggle comes back through that callback, which writes the value to Global, has
 * BoxManager sync the settings and then acts on it. Further popups are placed under the main
 * scene's popup parent, so they need that scene to be live.
 */
#include "meta/menus/setting_pop_setter.h"

#include "app/app_manager.h"
#include "app/services/push_msg_pop_setter.h"
#include "app/sound/sound_manager.h"
#include "app/ui/toggle_setter.h"
#include "app/utility.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "engine/ui/text.h"
#include "meta/map/main_scene_manager.h"

namespace oona {
namespace {

// Keeps a switch as a float, 1 for on and 0 for off. The value is written before the sync call;
// the other way round, the sync would run while Global still held the old one.
void Store(float& setting, bool on) {
  setting = on ? 1 : 0;
  BoxManager::Instance().SyncSettings();
}

}  // namespace

void SettingPopSetter::Describe(Type<SettingPopSetter>& type) {
  type.Field("title", &SettingPopSetter::title).Required();
  type.Field("bgm", &SettingPopSetter::bgm).Required();
  type.Field("sfx", &SettingPopSetter::sfx).Required();
  type.Field("vibration", &SettingPopSetter::vibration).Required();
  type.Field("language", &SettingPopSetter::language).Required();
  type.Field("pushMsg", &SettingPopSetter::pushMsg).Required();
  type.Field("gameInfo", &SettingPopSetter::gameInfo).Required();
  type.Field("closeTxt", &SettingPopSetter::closeTxt).Required();
  // Init passes the three toggle callbacks to ToggleSetter as strings, so renaming one means
  // changing it in both places.
  type.Method("CallbackBGM", &SettingPopSetter::CallbackBGM);
  type.Method("CallbackSFX", &SettingPopSetter::CallbackSFX);
  type.Method("CallbackVibration", &SettingPopSetter::CallbackVibration);
  type.Method("ClickedLanguage", &SettingPopSetter::ClickedLanguage);
  type.Method("ClickedPushMsg", &SettingPopSetter::ClickedPushMsg);
  type.Method("ClickedGameInfo", &SettingPopSetter::ClickedGameInfo);
}

void SettingPopSetter::Init() const {
  title->text = UIText("Setting");
  bgm->Init(UIText("BGM"), &Object(), "CallbackBGM");
  // Exactly 1 shows as on; 0, or a fraction such as 0.5, shows as off.
  bgm->SetToggle(Global::bgmVal == 1);
  sfx->Init(UIText("SFX"), &Object(), "CallbackSFX");
  sfx->SetToggle(Global::sfxVal == 1);
  vibration->Init(UIText("Vibration"), &Object(), "CallbackVibration");
  vibration->SetToggle(Global::vibrationVal == 1);
  language->text = UIText("Language");
  pushMsg->text = UIText("PushMsg");
  gameInfo->text = UIText("GameInfo");
  closeTxt->text = UIText("Close");
  PlaySfx(SoundCode::SFX_4);
}

void SettingPopSetter::CallbackBGM(bool on) {
  Store(Global::bgmVal, on);
  // The stored number doubles as the volume, so this switch goes from 0 to 1 with nothing in
  // between.
  SoundManager::Instance().SetVolume(SoundManager::SoundType::BGM, Global::bgmVal);
}

void SettingPopSetter::CallbackSFX(bool on) {
  Store(Global::sfxVal, on);
  SoundManager::Instance().SetVolume(SoundManager::SoundType::SFX, Global::sfxVal);
}

void SettingPopSetter::CallbackVibration(bool on) {
  Store(Global::vibrationVal, on);
  // Switching on is answered with a vibration, switching off with nothing. It follows Store, so
  // vibrationVal is already 1 when it is asked for.
  if (on) AppManager::Vibration();
}

// Korean is the only language there is to choose.
void SettingPopSetter::ClickedLanguage() { PlaySfx(SoundCode::SFX_2); }

void SettingPopSetter::ClickedPushMsg() {
  PlaySfx(SoundCode::SFX_2);
  CreatePushMsgPop();
}

void SettingPopSetter::ClickedGameInfo() {
  PlaySfx(SoundCode::SFX_2);
  CreateGameInfoPop();
}

void SettingPopSetter::CreatePushMsgPop() {
  // The popup's type and its prefab name are given separately and have to be kept matching.
  OpenPopup<PushMsgPopSetter>(Utility::GetPrefabs_MainPopup("PushMsgPop"), MainSceneManager::Live().GetPopupParent());
}

void SettingPopSetter::CreateGameInfoPop() {
  OpenPopup<GameInfoPopSetter>(Utility::GetPrefabs_MainPopup("GameInfoPop"), MainSceneManager::Live().GetPopupParent());
}

void GameInfoPopSetter::Describe(Type<GameInfoPopSetter>& type) {
  type.Field("title", &GameInfoPopSetter::title).Required();
  type.Field("about", &GameInfoPopSetter::about).Required();
  type.Field("closeTxt", &GameInfoPopSetter::closeTxt).Required();
}

void GameInfoPopSetter::Init() const {
  title->text = UIText("GameInfo");
  about->text = UIText("GameAbout");
  closeTxt->text = UIText("Close");
  PlaySfx(SoundCode::SFX_4);
}

}  // namespace oona
