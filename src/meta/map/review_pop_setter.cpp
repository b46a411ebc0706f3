/*
 * Fills one question of the review prompt and passes the answer on. Init has to come first, since
 * `popID` decides whether a click also writes to the save, and SetCallback names the methods that
 * receive the id. A click stores its result, sends the callback and then closes the popup.
 */
#include "meta/map/review_pop_setter.h"

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "engine/ui/text.h"

namespace oona {

void ReviewPopSetter::Describe(Type<ReviewPopSetter>& type) {
  type.Field("comment", &ReviewPopSetter::comment).Required();
  type.Field("leftBtn", &ReviewPopSetter::leftBtn).Required();
  type.Field("rightBtn", &ReviewPopSetter::rightBtn).Required();
  type.Method("ClickedBtnLeft", &ReviewPopSetter::ClickedBtnLeft);
  type.Method("ClickedBtnRight", &ReviewPopSetter::ClickedBtnRight);
}

void ReviewPopSetter::Init(std::string id, int stage_id, std::string comment_txt, std::string left_txt,
                           std::string right_txt) {
  popID = std::move(id);
  stageID = stage_id;
  comment->text = std::move(comment_txt);
  leftBtn->text = std::move(left_txt);
  rightBtn->text = std::move(right_txt);
}

void ReviewPopSetter::SetCallback(SceneObject* target, std::string leftMethod, std::string rightMethod) {
  leftCallback = {target, std::move(leftMethod)};
  rightCallback = {target, std::move(rightMethod)};
}

void ReviewPopSetter::ClickedBtnLeft() {
  PlaySfx(SoundCode::SFX_2);
  if (IsLastQuestion()) {
    PlaySfx(SoundCode::SFX_5);
    // On the last question the left answer ends the prompt for all stages, while the right one
    // ends it only for `stageID`. Question "1" stores nothing, as another question follows.
    BoxManager::Instance().SetStages_ReviewAllOff();
  }
  leftCallback.Send(popID);
  Finish();
}

void ReviewPopSetter::ClickedBtnRight() {
  PlaySfx(SoundCode::SFX_3);
  if (IsLastQuestion()) {
    PlaySfx(SoundCode::SFX_5);
    BoxManager::Instance().SetStages_ReviewStageOff(stageID);
  }
  rightCallback.Send(popID);
  Finish();
}

}  // namespace oona
