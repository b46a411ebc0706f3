/*
 * Collects typed keys into a text, shows it, and compares it with baseText when Enter is called.
 * The characters are held in entered as whole code points, and Show writes both that and the UTF-8
 * label, so the two stay in step. A right answer sends the target message. A wrong one clears the
 * display and hands over to RejectAnswer, which may hold input for a while before it reports to
 * wrongTarget.
 */
#include "stage/helpers/checked_text_collector.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/text_util.h"
#include "engine/resources/validator.h"
#include "engine/ui/text.h"

namespace oona {

void CheckedTextCollector::Describe(Type<CheckedTextCollector>& type) {
  type.Field("printText", &CheckedTextCollector::printText).Required();
  type.Field("baseText", &CheckedTextCollector::baseText).Required();
  type.Field("target", &CheckedTextCollector::target);
  type.Field("methodName", &CheckedTextCollector::methodName);
  type.Field("methodValue", &CheckedTextCollector::methodValue);
  type.Field("failCountLimit", &CheckedTextCollector::failCountLimit);
  type.Field("wrongTarget", &CheckedTextCollector::wrongTarget);
  type.Field("wrongMethodName", &CheckedTextCollector::wrongMethodName);
  type.Field("wrongMethodValue", &CheckedTextCollector::wrongMethodValue);
  type.Field("isFailEft", &CheckedTextCollector::isFailEft);
  type.Field("failEftObj", &CheckedTextCollector::failEftObj);
  type.Field("failEftTime", &CheckedTextCollector::failEftTime);
  type.Method("Input", &CheckedTextCollector::Input);
  type.Method("Back", &CheckedTextCollector::Back);
  type.Method("Clear", &CheckedTextCollector::Clear);
  type.Method("Enter", &CheckedTextCollector::Enter);
}

void CheckedTextCollector::Validate(const Validator& check) const {
  check.Method(target, methodName, methodValue);
  check.Method(wrongTarget, wrongMethodName, wrongMethodValue);
  if (failEftObj) check.State(&failEftObj->Object(), "Start");
}

void CheckedTextCollector::Show(std::u32string text) {
  entered = std::move(text);
  printText->text = EncodeUtf8(entered);
}

// The limit is the answer's length in characters, not bytes. With the answer "1234" and "1234" on
// display, the key "5" gives "2345".
void CheckedTextCollector::Input(const std::string& text) {
  if (isError) return;
  if (std::ssize(entered) >= CountCharacters(baseText)) entered.erase(0, 1);
  Show(entered + DecodeUtf8(text));
  PlaySfx(SoundCode::SFX_2);
}

// Needs no isError check: Enter has emptied the display before the effect starts, and Input adds
// nothing until it ends.
void CheckedTextCollector::Back() {
  if (!entered.empty()) Show(entered.substr(0, entered.size() - 1));
}

void CheckedTextCollector::Enter() {
  if (isError) return;
  if (printText->text == baseText) {
    SendIfSet(target, methodName, methodValue);
    return PlaySfx(SoundCode::SFX_2);
  }
  // Counted before the routine starts, because RejectAnswer compares this count with the limit.
  ++failCount;
  Clear();
  StartRoutine(RejectAnswer());
  AppManager::Vibration();
  PlaySfx(SoundCode::SFX_17);
}

Routine CheckedTextCollector::RejectAnswer() {
  if (isFailEft) {
    // Blocks Input and Enter during the wait, so failCount cannot grow before it is compared
    // below.
    isError = true;
    failEftObj->Object().SetActive(true);
    failEftObj->Play("Start");
    co_await Seconds(failEftTime);
  }
  // The count is not set back here, so with a limit of 3 the third wrong answer sends the message
  // and so does the fourth. A limit of 0 sends it from the first one on.
  if (failCount >= failCountLimit) SendIfSet(wrongTarget, wrongMethodName, wrongMethodValue);
  isError = false;
}

}  // namespace oona
