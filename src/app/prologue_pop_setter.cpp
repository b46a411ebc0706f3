/*
 * Leads through captioned pictures, one turn for each press. Init shows the first page; a press
 * locks the button, raises the index and plays "Paging", whose events reach Next and FinishedAni
 * through ProloguePager to change the picture and free the button. The press on the last page
 * answers the requester instead.
 */
#include "app/prologue_pop_setter.h"

#include "app/sound/sound_manager.h"
#include "data/content_text.h"
#include "data/global.h"
#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

std::string PagePath(const std::string& name) { return "Sprites/Prologue/" + name; }

}  // namespace

void ProloguePopSetter::Describe(Type<ProloguePopSetter>& type) {
  type.Field("pageNames", &ProloguePopSetter::pageNames).Required();
  type.Field("pageImg", &ProloguePopSetter::pageImg).Required();
  type.Field("caption", &ProloguePopSetter::caption).Required();
  type.Field("pageAni", &ProloguePopSetter::pageAni).Required();
  type.Field("btnNext", &ProloguePopSetter::btnNext).Required();
  type.Method("ClickedNext", &ProloguePopSetter::ClickedNext);
}

void ProloguePopSetter::Validate(const Validator& check) const {
  check.State(&pageAni->Object(), "Paging");
  // Every page name is checked here, because Next loads a picture only when its page is reached.
  for (const std::string& name : pageNames) check.Picture(PagePath(name));
}

void ProloguePopSetter::Init(SceneObject* target, std::string stringCallback) {
  SetCallback(target, std::move(stringCallback));
  Next();
}

void ProloguePopSetter::Next() {
  const std::string& name = pageNames.at(pageIdx);
  pageImg->sprite = Sprite::Load(PagePath(name));
  caption->text = UIText(name);
}

void ProloguePopSetter::FinishedAni() { btnNext->interactable = true; }

void ProloguePopSetter::ClickedNext() {
  DebugLog("-----ClickedNext");
  PlaySfx(SoundCode::SFX_2);
  // Stays locked until FinishedAni, so a second press cannot raise the index during a turn and
  // skip a page.
  btnNext->interactable = false;
  // With three pages the first two presses raise the index to 1 and 2 and play the turn; the third
  // makes it 3 and ends the story.
  if (++pageIdx < pageNames.size()) return pageAni->Play("Paging");
  PlaySfx(SoundCode::SFX_5);
  AnswerAndFinish();
}

void ProloguePager::Describe(Type<ProloguePager>& type) {
  type.Field("body", &ProloguePager::body).Required();
  type.Method("Next", &ProloguePager::Next);
  type.Method("FinishedAni", &ProloguePager::FinishedAni);
}

}  // namespace oona
