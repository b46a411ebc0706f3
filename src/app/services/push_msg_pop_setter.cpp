/*
 * Shows three stored settings as switches and writes each flip back to its global and to the saved
 * settings. Init gives each switch its caption, the name of the method to call and its starting
 * position; from then on the callbacks do the work through Save.
 */
#include "app/services/push_msg_pop_setter.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "app/ui/toggle_setter.h"
#include "data/box_manager.h"
#include "data/content_text.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

// The settings are floats, so on becomes 1 and off becomes 0, the values that Init and
// Reminders::Schedule compare with. The value is set before the sync, which would otherwise miss
// the flip.
void Save(float& setting, bool on) {
  setting = on ? 1 : 0;
  BoxManager::Instance().SyncSettings();
}

}  // namespace

void PushMsgPopSetter::Describe(Type<PushMsgPopSetter>& type) {
  type.Field("pushOn", &PushMsgPopSetter::pushOn).Required();
  type.Field("adsPush", &PushMsgPopSetter::adsPush).Required();
  type.Field("nightPush", &PushMsgPopSetter::nightPush).Required();
  type.Field("closeTxt", &PushMsgPopSetter::closeTxt).Required();
  type.Method("CallbackPush", &PushMsgPopSetter::CallbackPush);
  type.Method("CallbackAdsPush", &PushMsgPopSetter::CallbackAdsPush);
  type.Method("CallbackNightPush", &PushMsgPopSetter::CallbackNightPush);
}

void PushMsgPopSetter::Init() {
  const auto setUp = [this](ToggleSetter& toggle, const char* textKey, const char* method, float setting) {
    toggle.Init(UIText(textKey), &Object(), method);
    toggle.SetToggle(setting == 1);
  };
  setUp(*pushOn, "PushMsg", "CallbackPush", Global::pushVal);
  setUp(*adsPush, "AdsPush", "CallbackAdsPush", Global::pushAdsVal);
  setUp(*nightPush, "NightPush", "CallbackNightPush", Global::pushNightVal);
  closeTxt->text = UIText("Close");
  PlaySfx(SoundCode::SFX_4);
}

void PushMsgPopSetter::CallbackPush(bool on) {
  // Switching on schedules nothing here.
  if (!on) AppManager::CancelAllNotification();
  Save(Global::pushVal, on);
}

void PushMsgPopSetter::CallbackAdsPush(bool on) { Save(Global::pushAdsVal, on); }

void PushMsgPopSetter::CallbackNightPush(bool on) { Save(Global::pushNightVal, on); }

}  // namespace oona
