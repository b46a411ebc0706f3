#pragma once

#include "engine/core/math.h"

/// The logical screen: it contains 1440 x 2560 and grows along one axis to the window's shape.
namespace oona::Screen {

inline constexpr Vec2 kReference{1440, 2560};

Vec2 Size();

/// The logical size for a window of that shape, from 3:4 to 9:21; the host draws bars beyond that.
Vec2 SizeFor(Vec2 window);

}  // namespace oona::Screen
