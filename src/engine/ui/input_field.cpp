/*
 * Edits one line of UTF-8 text and mirrors it into a label and a caret object. Insert and Press
 * work out the new characters and hand them to Change, which stores them and raises
 * onValueChanged. Compose keeps unfinished text apart: Show draws it at the caret, but it joins
 * text only through Insert. Show rebuilds the label on enable and on late updates, so the edits
 * themselves leave it alone.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_time.h"
#include "engine/core/text_util.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace oona {
namespace {

constexpr int kBlinkSteps = Time::kStepsPerSecond / 2;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Extends<Control>();
  type.Field("label", &InputField::label).Required();
  type.Field("placeholder", &InputField::placeholder);
  type.Field("caret", &InputField::caret);
  type.Field("text", &InputField::text);
  type.Field("characterLimit", &InputField::characterLimit);
  type.Field("digitsOnly", &InputField::digitsOnly);
  type.Field("onValueChanged", &InputField::onValueChanged);
  type.Field("onSubmit", &InputField::onSubmit);
}

bool InputField::HasFocus() const { return Input::Get().Focus() == this; }

void InputField::OnPointerDown(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  Input::Get().SetFocus(this);
  Press(Key::End);
}

void InputField::OnDisable() {
  if (HasFocus()) Input::Get().SetFocus(nullptr);
}

// The last syllable of a Korean word is still being composed when the player reaches for a button.
void InputField::OnFocusLost() {
  // Insert clears composition before it reads its argument, so it needs a copy; a view of the
  // member would lose its characters.
  Guard([&] { Insert(std::string(composition)); });
}

void InputField::Insert(std::string_view typed) {
  composition.clear();
  Change(DecodeUtf8(text).insert(CaretIndex(), Accepted(typed)));
}

void InputField::Compose(std::string_view unfinished) {
  composition = EncodeUtf8(Accepted(unfinished));
  lastEditStep = Time::Step();
}

void InputField::Press(Key key) {
  std::u32string characters = DecodeUtf8(text);
  // Both counts are in characters, not bytes: with five characters and two behind the caret,
  // before is 3 and after is 2.
  const size_t before = CaretIndex();
  const size_t after = characters.size() - before;
  switch (key) {
    case Key::Backspace:
      if (before > 0) characters.erase(before - 1, 1);
      break;
    case Key::Delete:
      characters.erase(before, 1);
      // What Delete erases lies behind the caret, so the count drops by one, as for Right. At the
      // end of the text it stays 0.
      [[fallthrough]];
    case Key::Right:
      charactersAfterCaret = after > 0 ? after - 1 : 0;
      break;
    case Key::Left:
      charactersAfterCaret = std::min(after + 1, characters.size());
      break;
    case Key::Home:
      charactersAfterCaret = characters.size();
      break;
    case Key::End:
      charactersAfterCaret = 0;
      break;
    case Key::Enter:
      // Focus goes first, so a handler of onSubmit can hand it on and keep it so. Returning here
      // also keeps the characters decoded above from overwriting text.
      Input::Get().SetFocus(nullptr);
      return onSubmit.Raise(text);
    case Key::Back:
      return;
  }
  Change(characters);
}

std::u32string InputField::Accepted(std::string_view typed) const {
  std::u32string characters = DecodeUtf8(typed);
  std::erase_if(characters, [&](char32_t c) { return digitsOnly ? c < U'0' || c > U'9' : c < U' '; });
  if (characterLimit <= 0) return characters;
  // With a limit of 10 and 8 characters present, two more fit. Text that code has set beyond the
  // limit leaves room for none.
  return characters.substr(0, std::max(0, characterLimit - CountCharacters(text)));
}

size_t InputField::CaretIndex() const {
  const size_t length = CountCharacters(text);
  // Code may have set a shorter text since the last edit, so the count is capped at its length.
  return length - std::min(charactersAfterCaret, length);
}

void InputField::Change(const std::u32string& characters) {
  lastEditStep = Time::Step();
  const std::string changed = EncodeUtf8(characters);
  // Handlers get the local copy, which stays intact if they set text.
  if (std::exchange(text, changed) != changed) onValueChanged.Raise(changed);
}

void InputField::Show() {
  const std::u32string characters = DecodeUtf8(text);
  const std::string tail = EncodeUtf8(characters.substr(CaretIndex()));
  label->richText = false;
  label->wrap = false;
  // The label measures the tail before it is given the whole line.
  label->text = tail;
  const float tailWidth = tail.empty() ? 0 : label->PreferredSize().x;
  label->text = EncodeUtf8(characters.substr(0, CaretIndex())) + composition + tail;

  if (placeholder) placeholder->SetActive(label->text.empty() && !HasFocus());
  if (!caret) return;
  caret->SetActive(HasFocus() && (Time::Step() - lastEditStep) / kBlinkSteps % 2 == 0);
  // EndPoint belongs to the whole line; going back by the tail's width puts the caret right behind
  // the composition.
  if (caret->IsActive()) caret->SetPosition(label->Object().ToWorld().Apply(label->EndPoint() - Vec2(tailWidth, 0)));
}

}  // namespace oona
