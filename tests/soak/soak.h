#pragma once

#include <cstdlib>

namespace oona {

/// How much of something a soak test does: a little in every run of the tests, a lot under `make soak`.
inline int SoakAmount(int usual, int inFull) { return std::getenv("OONA_SOAK") ? inFull : usual; }

}  // namespace oona
