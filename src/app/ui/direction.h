#pragma once

#include <array>

namespace oona {

/// An axis or one of its ends, for whatever slides, drags, pages or walks.
enum class Direction { None, Horizontal, Vertical, Left, Right, Up, Down };

constexpr auto NamesOf(Direction /*tag*/) {
  return std::array{"None", "Horizontal", "Vertical", "Left", "Right", "Up", "Down"};
}

}  // namespace oona
