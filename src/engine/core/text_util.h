#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Text helpers. None of them depends on the process locale.
namespace oona {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The number that the whole text spells, if it does.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// The format "F0": the nearest whole number, halves away from zero.
std::string FormatF0(float value);

std::string FormatContentText(std::string_view pattern, fmt::format_args args);

/// Fills `{0}`, `{1}`... of a text that comes from the content. A malformed pattern is logged and
/// shown as it stands.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
  return FormatContentText(pattern, fmt::make_format_args(args...));
}

/// UTF-8 to characters and back; bytes that are no UTF-8 read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CountCharacters(std::string_view text);

/// A class's name as written in the source, without its namespace.
std::string NameOf(const std::type_info& type);

}  // namespace oona
