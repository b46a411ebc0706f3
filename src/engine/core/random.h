#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// The game's only source of chance: one seed gives the same draws on every machine.
namespace oona::Random {

void Seed(uint64_t seed);

/// From `min` up to but excluding `max`; `min` when the range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);

/// One entry of a list that is not empty.
template <class List>
auto& Pick(List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
  for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
    std::swap(list[last], list[Range(0, last + 1)]);
  }
}

}  // namespace oona::Random
