#pragma once

#include <string>
#include <string_view>

#include "engine/core/text_util.h"

namespace oona {

/// The content leaves a text out by writing "x", or nothing.
inline bool IsNone(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  return trimmed.empty() || trimmed == "x";
}

/// An interface text; "" when there is no such key.
std::string UIText(std::string_view key);

/// An interface text with its `{0}`, `{1}`... filled in.
template <class First, class... Rest>
std::string UIText(std::string_view key, const First& first, const Rest&... rest) {
  return FormatText(UIText(key), first, rest...);
}

}  // namespace oona
