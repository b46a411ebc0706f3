/*
 * Cuts a command line into arguments from left to right. `rest` is the unread part, and `Skip`
 * trims it so that the next read begins at a word. `Word` handles quotes and escapes, and the
 * number and phrase readers build on it. `rest` only views the line, so the line must outlive the
 * reader.
 */
#include "playtest/words.h"

#include "engine/core/text_util.h"

namespace oona::playtest {
namespace {

bool IsBlank(char character) { return character == ' ' || character == '\t'; }

}  // namespace

Words::Words(std::string_view line) : rest(Trim(line)) {}

void Words::Skip(size_t count) { rest = Trim(rest.substr(count)); }

void Words::End() const {
  if (!IsAtEnd()) throw Refusal("unexpected \"{}\"", rest);
}

std::string Words::Word(std::string_view what) {
  if (IsAtEnd()) throw Refusal("{} is missing", what);
  std::string word;
  bool isQuoted = false;
  size_t at = 0;
  // Quotes may open and close inside a word: `ab"c d"e` is read as "abc de".
  for (; at < rest.size() && (isQuoted || !IsBlank(rest[at])); ++at) {
    if (rest[at] == '"') {
      isQuoted = !isQuoted;
    } else if (isQuoted && rest[at] == '\\' && at + 1 < rest.size()) {
      ++at;
      word += rest[at] == 'n' ? '\n' : rest[at];
    } else {
      word += rest[at];
    }
  }
  if (isQuoted) throw Refusal("a quote is left open");
  if (word.empty()) throw Refusal("{} is empty", what);
  Skip(at);
  return word;
}

bool Words::Take(std::string_view keyword) {
  // The keyword must end at a blank or the end of the line, so "back" is not taken from
  // "backspace", whatever the order of the choices.
  if (!rest.starts_with(keyword) || (rest.size() > keyword.size() && !IsBlank(rest[keyword.size()]))) return false;
  Skip(keyword.size());
  return true;
}

std::string Words::Phrase(std::string_view what) {
  // Blanks between words shrink to one space; those inside quotes stay.
  std::string phrase = Word(what);
  while (!IsAtEnd()) phrase += ' ' + Word(what);
  return phrase;
}

std::string Words::Verbatim(std::string_view what) {
  if (rest.empty() || rest.front() == '"') return Word(what);
  // Takes everything, even a `#`, and leaves nothing for `End` to refuse.
  return std::string(std::exchange(rest, {}));
}

int Words::Integer(std::string_view what, int min, int max) {
  const std::string word = Word(what);
  const auto number = ParseInt(word);
  if (number && *number >= min && *number <= max) return *number;
  throw Refusal("{} must be a whole number from {} to {}, not \"{}\"", what, min, max, word);
}

float Words::Number(std::string_view what, float min, float max) {
  const std::string word = Word(what);
  const auto number = ParseFloat(word);
  // NaN fails both comparisons, so it is refused like a number out of range.
  if (number && *number >= min && *number <= max) return *number;
  throw Refusal("{} must be a number from {} to {}, not \"{}\"", what, min, max, word);
}

float Words::Seconds() {
  // A leap year, 31,622,400 seconds, is the longest time a command may ask for.
  constexpr float kYear = 366 * 24 * 60 * 60;
  return Number("SECONDS", 0, kYear);
}

}  // namespace oona::playtest
