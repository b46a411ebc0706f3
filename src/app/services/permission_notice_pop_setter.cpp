/*
 * Fills a popup with a message and two button captions, then turns its buttons into either an
 * answer to the requester or a request to quit. Init has to run before the settings button can
 * answer, because it stores the target and the callback name.
 */
#include "app/services/permission_notice_pop_setter.h"

#include "app/sound/sound_manager.h"
#include "data/content_text.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace oona {

void PermissionNoticePopSetter::Describe(Type<PermissionNoticePopSetter>& type) {
  type.Field("comment", &PermissionNoticePopSetter::comment).Required();
  type.Field("goSettingBtn", &PermissionNoticePopSetter::goSettingBtn).Required();
  type.Field("quitBtn", &PermissionNoticePopSetter::quitBtn).Required();
  type.Method("ClickedBtnOpenAppSetting", &PermissionNoticePopSetter::ClickedBtnOpenAppSetting);
  type.Method("ClickedBtnQuit", &PermissionNoticePopSetter::ClickedBtnQuit);
}

void PermissionNoticePopSetter::Init(const std::string& text_id, SceneObject* target,
                                     std::string stringCallbackGoSetting) {
  SetCallback(target, std::move(stringCallbackGoSetting));
  comment->text = UIText(text_id);
  goSettingBtn->text = UIText("OpenAppSetting");
  quitBtn->text = UIText("Quit");
}

// Plays two effects with different codes, so neither cuts off the other, and then answers through
// the callback given to Init.
void PermissionNoticePopSetter::ClickedBtnOpenAppSetting() {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  Answer();
}

void PermissionNoticePopSetter::ClickedBtnQuit() {
  PlaySfx(SoundCode::SFX_2);
  Engine::Get().RequestQuit();
}

}  // namespace oona
