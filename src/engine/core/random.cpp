#include "engine/core/random.h"

#include <random>

namespace oona::Random {
namespace {

// The standard fixes this generator's output but not its distributions', so those are spelled out.
std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) { generator.seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(generator() % span));
}

float Range(float min, float max) {
  constexpr int kSteps = 1 << 24;
  return min + (max - min) * (static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

}  // namespace oona::Random
