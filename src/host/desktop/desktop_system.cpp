#include "host/desktop/desktop_system.h"

#include <SDL.h>

#include <ctime>
#include <utility>

#include "engine/core/log.h"

namespace oona {

DateTime LocalClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DesktopSystem::DesktopSystem() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
  motor.reset(SDL_HapticOpen(0));
  if (motor && SDL_HapticRumbleInit(motor.get()) != 0) motor.reset();
}

void DesktopSystem::Vibrate() {
  constexpr float kStrength = 0.7F;
  constexpr int kMilliseconds = 300;
  if (motor) SDL_HapticRumblePlay(motor.get(), kStrength, kMilliseconds);
}

void DesktopSystem::OpenLink(std::string_view url) {
  // xdg-open would as gladly open a local file, or take an option.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Warning("\"{}\" is no web link", url);
  if (!launcher.Launch({"xdg-open", std::string(url)})) ++unopenedLinks;
}

bool DesktopSystem::TakeUnopenedLinks() {
  // xdg-open fails when it finds nothing to open the link with.
  unopenedLinks += launcher.Reap();
  return std::exchange(unopenedLinks, 0) > 0;
}

}  // namespace oona
