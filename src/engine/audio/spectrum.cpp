/*
 * Shapes the samples with a window, runs a real FFT and scales the magnitude of each bin to an
 * amplitude.
 */
#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace oona {
namespace {

float BlackmanHarris(float progress) {
  const float angle = 2 * std::numbers::pi_v<float> * progress;
  return 0.35875F - 0.48829F * std::cos(angle) + 0.14128F * std::cos(2 * angle) - 0.01168F * std::cos(3 * angle);
}

}  // namespace

std::vector<float> Spectrum(std::span<const float> samples) {
  const auto count = static_cast<float>(samples.size());
  std::vector<float> windowed(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) windowed[i] = samples[i] * BlackmanHarris(static_cast<float>(i) / count);

  const std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan(
      kiss_fftr_alloc(static_cast<int>(samples.size()), 0, nullptr, nullptr), kiss_fftr_free);
  // A real FFT yields one bin more than half the count. The last, at half the sample rate, is left
  // out of the result: 1024 samples give 513 bins and 512 amplitudes.
  std::vector<kiss_fft_cpx> bins(samples.size() / 2 + 1);
  kiss_fftr(plan.get(), windowed.data(), bins.data());

  std::vector<float> amplitudes(samples.size() / 2);
  for (size_t i = 0; i < amplitudes.size(); ++i) amplitudes[i] = std::hypot(bins[i].r, bins[i].i) * 2 / count;
  return amplitudes;
}

}  // namespace oona
