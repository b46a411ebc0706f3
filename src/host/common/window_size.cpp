/*
 * Turns a text such as "540x960" into a size, or nothing.
 */
#include "host/common/window_size.h"

#include "engine/core/text_util.h"

namespace oona {

std::optional<Vec2> ParseWindowSize(std::string_view text) {
  constexpr int kShortest = 90;
  constexpr int kLongest = 8192;
  const auto sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that does not parse becomes 0, which the lower limit then refuses.
  const int width = ParseInt(sides[0]).value_or(0);
  const int height = ParseInt(sides[1]).value_or(0);
  if (std::min(width, height) < kShortest || std::max(width, height) > kLongest) return std::nullopt;
  return Vec2(width, height);
}

}  // namespace oona
