#pragma once

#include <cmath>
#include <cstdint>

namespace oona {

/// Breath on a microphone, by the number of the sample: a few deep tones that beat against each other,
/// driven into the limit. Any 256 samples of it average far above 0.2.
inline float BlowSignal(int64_t sample) {
  const auto t = static_cast<double>(sample);
  const double rumble = std::sin(t * 0.031) + 0.4 * std::sin(t * 0.0113) + 0.3 * std::sin(t * 0.173);
  return static_cast<float>(0.8 * std::tanh(2 * rumble));
}

}  // namespace oona
