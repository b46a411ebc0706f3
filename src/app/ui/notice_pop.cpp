/*
 * Puts a question to the player and passes the answer on. `UI_Confirm` runs the stored actions and
 * closes; `NoticePop` first sends a named method to its requester, then runs that same path, and
 * finally destroys itself. Destruction waits for the hide animation, and comes sooner if the
 * object is switched off meanwhile.
 */
#include "app/ui/notice_pop.h"

#include "app/sound/sound_manager.h"
#include "engine/scene/message.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

/// Time enough for any hide animation.
constexpr float kLingerSeconds = 1;

void PlayCloseSounds() {
  PlaySfx(SoundCode::SFX_3);
  PlaySfx(SoundCode::SFX_5);
}

}  // namespace

void UI_Confirm::Describe(Type<UI_Confirm>& type) {
  type.Extends<UI_PopupBehaviour>();
  type.Method("OnOK", &UI_Confirm::OnOK);
  type.Method("OnCancel", &UI_Confirm::OnCancel);
}

// The actions are replaced even if the popup is open already, in which case the inner call changes
// nothing.
void UI_Confirm::OpenPopup(Action ok, Action cancel) {
  OpenPopup();
  okCallback = std::move(ok);
  cancelCallback = std::move(cancel);
}

// The action runs before the close, so the popup still counts as open during it.
void UI_Confirm::OnOK() {
  if (okCallback) okCallback();
  ClosePopup();
}

void UI_Confirm::OnCancel() {
  if (cancelCallback) cancelCallback();
  ClosePopup();
}

void NoticePop::Describe(Type<NoticePop>& type) {
  type.Extends<UI_Confirm>();
  type.Method("FinishedPopup", &NoticePop::FinishedPopup);
}

// `stringMethodRight` may keep an older value here; with `isDouble` false it is not read.
void NoticePop::Init(std::string text, SceneObject* requester, std::string stringMethod) {
  target = requester;
  stringMethodLeftOrSingle = std::move(stringMethod);
  isDouble = false;
  ShowForm(std::move(text), "DoubleButton");
}

void NoticePop::Init(std::string text, SceneObject* requester, std::string methodLeft, std::string methodRight) {
  target = requester;
  stringMethodLeftOrSingle = std::move(methodLeft);
  stringMethodRight = std::move(methodRight);
  isDouble = true;
  ShowForm(std::move(text), "SingleButton");
}

void NoticePop::ShowForm(std::string text, std::string_view unusedButton) {
  // Wrapping the result in a `Ref` makes a panel that lacks the named part throw at the first use.
  const auto part = [&](std::string_view name) { return Ref(popupPanel->Object().FindDescendant(name)); };
  part(unusedButton)->SetActive(false);
  part("Title")->Require<Text>().text = std::move(text);
}

void NoticePop::FinishedPopup() {
  ClosePopup();
  StartRoutine(DestroyLater());
  PlayCloseSounds();
}

void NoticePop::OnOK() {
  // With two buttons, OK sends the right method and cancel the left. With one, both send the same
  // method.
  SendIfSet(target, isDouble ? stringMethodRight : stringMethodLeftOrSingle);
  UI_Confirm::OnOK();
  StartRoutine(DestroyLater());
}

void NoticePop::OnCancel() {
  SendIfSet(target, stringMethodLeftOrSingle);
  UI_Confirm::OnCancel();
  StartRoutine(DestroyLater());
  PlayCloseSounds();
}

Routine NoticePop::DestroyLater() {
  // From here on `OnDisable` destroys the object too, since switching it off ends this wait before
  // its last line.
  isLingering = true;
  co_await Seconds(kLingerSeconds);
  Object().Destroy();
}

void NoticePop::OnDisable() {
  // The wait ends with the object's activity, as after a hide animation that switches it off.
  if (isLingering) Object().Destroy();
}

}  // namespace oona
