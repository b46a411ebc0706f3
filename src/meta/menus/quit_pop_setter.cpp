/*
 * Fills the quit popup's texts and plays its opening sound in Init; the registered Quit method
 * then plays a sound and asks the engine to quit.
 */
#include "meta/menus/quit_pop_setter.h"

#include "app/sound/sound_manager.h"
#include "data/content_text.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace oona {

void QuitPopSetter::Describe(Type<QuitPopSetter>& type) {
  type.Field("comment", &QuitPopSetter::comment).Required();
  type.Field("quit", &QuitPopSetter::quit).Required();
  type.Method("Quit", &QuitPopSetter::Quit);
}

void QuitPopSetter::Init() const {
  comment->text = UIText("QuitQuetions");
  quit->text = UIText("Quit");
  PlaySfx(SoundCode::SFX_4);
}

void QuitPopSetter::Quit() {
  PlaySfx(SoundCode::SFX_2);
  Engine::Get().RequestQuit();
}

}  // namespace oona
