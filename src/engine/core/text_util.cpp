/*
 * Trims, splits, parses, formats and decodes text, and makes type names readable. Bad input mostly
 * comes back as an empty optional or a fallback text, not as an exception.
 */
#include "engine/core/text_util.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <utf8.h>

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/log.h"

namespace oona {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The number must reach the end of the text, so "12px" fails, as do "", " 12" and "+12".
  if (error != std::errc{} || end != last) return std::nullopt;
  return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Gives one piece more than there are separators: "a,,b" yields three, and an empty text yields
  // one empty piece. The pieces are views into the caller's text and must not outlive it.
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto number = Parse<float>(text);
  // `from_chars` also accepts "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string FormatF0(float value) { return std::to_string(std::llround(value)); }

std::string FormatContentText(std::string_view pattern, fmt::format_args args) {
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error& error) {
    Log::Error("malformed text \"{}\": {}", pattern, error.what());
    return std::string(pattern);
  }
}

// Invalid bytes are replaced first because `utf8to32` throws on them.
std::u32string DecodeUtf8(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

std::string EncodeUtf8(std::u32string_view characters) { return utf8::utf32to8(characters); }

// Counts code points, so a letter with a separate combining accent counts as two.
int CountCharacters(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string NameOf(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence `std::free`; on failure it is null and the
  // raw name serves.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searches backwards from the first '<', so scopes inside template arguments don't count:
  // "oona::Ref<oona::X>" becomes "Ref<oona::X>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace oona
