/*
 * Moves a switch's knob and reports where it settles. SetToggle and ClickedToggle both choose a
 * target through AimAt and start StartToggleMove, which updates isOn and sends the callback only
 * once the knob has arrived. isSkip carries the wish for silence from SetToggle to the end of that
 * glide.
 */
#include "app/ui/toggle_setter.h"

#include "app/sound/sound_manager.h"
#include "data/content_text.h"
#include "engine/animation/animator.h"
#include "engine/resources/validator.h"
#include "engine/ui/text.h"

namespace oona {

void ToggleSetter::Describe(Type<ToggleSetter>& type) {
  type.Field("title", &ToggleSetter::title).Required();
  type.Field("onText", &ToggleSetter::onText).Required();
  type.Field("offText", &ToggleSetter::offText).Required();
  type.Field("toggle", &ToggleSetter::toggle).Required();
  type.Field("syncOnToggles", &ToggleSetter::syncOnToggles);
  type.Field("syncOffToggles", &ToggleSetter::syncOffToggles);
  type.Method("ClickedToggle", &ToggleSetter::ClickedToggle);
}

void ToggleSetter::Validate(const Validator& check) const {
  check.State(&Object(), "On");
  check.State(&Object(), "Off");
}

void ToggleSetter::Init(std::string title_txt, SceneObject* target, std::string stringCallback) {
  callback = {target, std::move(stringCallback)};
  title->text = std::move(title_txt);
  onText->text = UIText("ON");
  offText->text = UIText("OFF");
}

void ToggleSetter::OnEnable() {
  // HasArrived keeps a settled knob from gliding, and so reporting, a second time when the object
  // is enabled again.
  if (coToggleMove && !HasArrived()) Restart(coToggleMove, StartToggleMove());
}

void ToggleSetter::SetToggle(bool is_on) {
  isSkip = true;
  is_on ? SetToggleOn() : SetToggleOff();
  Restart(coToggleMove, StartToggleMove());
}

void ToggleSetter::ClickedToggle() {
  // Even in the middle of a silent glide: what the player has chosen must be stored.
  isSkip = false;
  // The side the knob is on decides, not isOn, which is still the old state during a glide: a knob
  // at 38.5 on its way to 77 is turned off.
  const bool turnsOn = toggle->AnchoredPosition().x < 0;
  turnsOn ? SetToggleOn() : SetToggleOff();
  PlaySfx(turnsOn ? SoundCode::SFX_2 : SoundCode::SFX_3);
  for (const auto& linked : turnsOn ? syncOnToggles : syncOffToggles) {
    // Followers already settled in the new state are left alone. In a cycle this test would not
    // end the recursion, as isOn does not change before a knob arrives.
    if (linked->isOn != turnsOn) linked->ClickedToggle();
  }
  Restart(coToggleMove, StartToggleMove());
}

void ToggleSetter::AimAt(float x, std::string_view state) {
  targetPos = {x, toggle->AnchoredPosition().y};
  Object().Require<Animator>().Play(state);
}

bool ToggleSetter::HasArrived() const { return std::abs(toggle->AnchoredPosition().x - targetPos.x) <= 1; }

Routine ToggleSetter::StartToggleMove() {
  while (true) {
    // Each step halves the distance left: from -77 to 77 it shrinks from 154 to 77, 38.5 and so
    // on, and is within 1 at the eighth step.
    toggle->SetAnchoredX(Lerp(toggle->AnchoredPosition().x, targetPos.x, 0.5F));
    if (HasArrived()) break;
    co_await EndOfFrame();
  }
  toggle->SetAnchoredX(targetPos.x);
  isOn = targetPos.x > 0;
  // Clearing the flag here limits the silence to one glide.
  if (!std::exchange(isSkip, false)) callback.Send(isOn);
}

}  // namespace oona
