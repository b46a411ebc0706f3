#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace oona {

/// Reads "540x960". None for anything else, or for a size that no screen has.
std::optional<Vec2> ParseWindowSize(std::string_view text);

}  // namespace oona
