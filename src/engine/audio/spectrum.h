#pragma once

#include <span>
#include <vector>

namespace oona {

/// The amplitudes in `samples` under a Blackman-Harris window: half as many bins as there are samples
/// (an even number), from 0 Hz up to half the sample rate. A full-scale tone peaks at 0.36.
std::vector<float> Spectrum(std::span<const float> samples);

}  // namespace oona
