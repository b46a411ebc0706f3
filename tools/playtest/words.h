#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace oona::playtest {

/// Why a command was not carried out.
class Refusal : public std::runtime_error {
 public:
  template <class... Args>
  explicit Refusal(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A command line, read from left to right. Double quotes keep spaces and `#` in a word, and within
/// them a backslash stands before `"`, `\` or the `n` of a line break. An unquoted `#` at the start of
/// a word begins a comment. Whatever cannot be read as asked throws a `Refusal`.
class Words {
 public:
  explicit Words(std::string_view line);

  bool IsAtEnd() const { return rest.empty() || rest.front() == '#'; }
  /// Refuses anything that is left over.
  void End() const;

  /// `what` names the argument in the refusal.
  std::string Word(std::string_view what);
  /// Skips the next word if it is that keyword, unquoted.
  bool Take(std::string_view keyword);
  /// All remaining words, joined by spaces.
  std::string Phrase(std::string_view what);
  /// The rest of the line as it stands, or one quoted word.
  std::string Verbatim(std::string_view what);

  int Integer(std::string_view what, int min, int max);
  float Number(std::string_view what, float min, float max);
  float Seconds();

  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (Take(name)) return value;
      names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
    }
    throw Refusal("expected one of: {}", names);
  }

 private:
  void Skip(size_t count);

  std::string_view rest;
};

}  // namespace oona::playtest
