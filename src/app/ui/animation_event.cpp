/*
 * Gives clip and widget events a set of small jobs they can call by registered name: destroying,
 * switching on or off, playing a sound, hiding an image, scaling. Events reach the private methods
 * through what each `Describe` registers, so renaming a registered method also means changing the
 * data that calls it.
 */
#include "app/ui/animation_event.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/resources/validator.h"
#include "engine/ui/image.h"
#include "stage/game_scene_manager.h"

namespace oona {

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
  type.Field("destroyTarget", &AnimationEvent::destroyTarget);
  type.Field("targets", &AnimationEvent::targets);
  type.Method("Destroy", &AnimationEvent::Destroy);
  type.Method("AniResult", &AnimationEvent::AniResult);
  type.Method("ScreenBlock", &AnimationEvent::ScreenBlock);
  type.Method("SetTargetActive", &AnimationEvent::SetTargetActive);
  type.Method("SetTargetOff", &AnimationEvent::SetTargetOff);
  type.Method("SelfOff", &AnimationEvent::SelfOff);
  // The argument check looks under "Sounds/SFX/", so events pass the bare name, without that
  // folder.
  type.Method("PlaySFX", &AnimationEvent::PlaySFX)
      .CheckArgument([](const std::string& name, const Validator& check, const SceneObject& /*receiver*/) {
        check.Sound("Sounds/SFX/" + name);
      });
}

void AnimationEvent::Destroy() { (destroyTarget ? *destroyTarget : Object()).Destroy(); }

void AnimationEvent::AniResult() { Stage().PlayActionResult(Object().Name()); }

void AnimationEvent::ScreenBlock() {
  if (AppManager::Instance().gameMgr) Stage().ScreenBlock();
}

void AnimationEvent::PlaySFX(const std::string& sound_name) { PlaySfx(sound_name); }

// An index outside `targets` or an empty entry is skipped, so an event that names a slot nobody
// filled does nothing.
void AnimationEvent::SwitchTarget(int idx, bool active) {
  if (idx >= 0 && idx < std::ssize(targets) && targets[idx]) targets[idx]->SetActive(active);
}

void AnimationUtil::ImageOff() { Object().Require<Image>().SetEnabled(false); }

void ScaleSetter::Describe(Type<ScaleSetter>& type) {
  type.Field("target", &ScaleSetter::target).Required();
  type.Method("SetScale", &ScaleSetter::SetScale);
}

}  // namespace oona
