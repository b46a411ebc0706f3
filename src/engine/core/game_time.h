#pragma once

#include <cstdint>

/// Game time. It passes in whole steps, and only while the game runs.
namespace oona::Time {

inline constexpr int kStepsPerSecond = 60;
/// The length of every step in seconds, on any display.
inline constexpr float kDelta = 1.0F / kStepsPerSecond;

/// The number of the step that runs now, from 1.
int64_t Step();
/// Seconds since the start of the run.
double Now();

/// How many steps it takes for `seconds` to pass.
int StepsFor(float seconds);

}  // namespace oona::Time
