/*
 * Plays an effect when a button is clicked or a toggle is pressed. Both widgets share the checks
 * and the choice of clip in WidgetSound, and differ in what sets off Play.
 */
#include "app/sound/widget_sounds.h"

#include "app/sound/sound_manager.h"
#include "engine/resources/validator.h"
#include "engine/ui/toggle.h"

namespace oona {

void WidgetSound::Describe(Type<WidgetSound>& type) {
  type.Field("soundCode", &WidgetSound::soundCode);
  type.Field("soundName", &WidgetSound::soundName);
}

void WidgetSound::Validate(const Validator& check) const {
  check.That(!soundName.empty(), "soundName needs at least one clip");
  for (const std::string& name : soundName) check.Sound(SoundManager::ClipPath(SoundManager::SoundType::SFX, name));
}

void WidgetSound::Play() const {
  // The code stays the first clip's name even when another clip is picked, so a quick second click
  // cuts off the first. Validate asks for at least one clip, without which at(0) would throw.
  const std::string& code = soundCode.empty() ? soundName.at(0) : soundCode;
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, code, soundName);
}

void ButtonSound::Validate(const Validator& check) const {
  // The override replaces the base check, so it has to call it to keep the clips checked.
  WidgetSound::Validate(check);
  check.That(Object().Get<Button>() != nullptr, "ButtonSound needs a Button on its object");
}

void ButtonSound::OnCreate() {
  Object().Require<Button>().onClick.Listen(*this, [this](const Value& /*none*/) { Play(); });
}

void ToggleSound::Validate(const Validator& check) const {
  WidgetSound::Validate(check);
  check.That(Object().Get<Toggle>() != nullptr, "ToggleSound needs a Toggle on its object");
}

void ToggleSound::OnPointerDown(const PointerEvent& /*event*/) {
  if (Object().Require<Toggle>().IsOn()) Play();
}

}  // namespace oona
