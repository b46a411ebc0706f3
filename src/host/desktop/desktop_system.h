#pragma once

#include <SDL_haptic.h>

#include <memory>

#include "engine/device/sensors.h"
#include "engine/device/system.h"
#include "host/desktop/launcher.h"

namespace oona {

class LocalClock final : public WallClock {
 public:
  DateTime Now() const override;
};

/// A desktop grants every permission, and has no settings screen for the game.
class DesktopSystem final : public System {
 public:
  DesktopSystem();

  void Vibrate() override;
  void OpenLink(std::string_view url) override;
  bool HasPermission(std::string_view /*permission*/) const override { return true; }
  void RequestPermission(std::string_view /*permission*/) override {}
  std::string PackageName() const override { return "oona"; }
  bool StartActivity(const Intent& /*intent*/) override { return false; }

  /// Whether a link has failed to open since the last call. Called often, so that no opener is left a zombie.
  bool TakeUnopenedLinks();

 private:
  Launcher launcher;
  int unopenedLinks = 0;
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> motor{nullptr, SDL_HapticClose};
};

}  // namespace oona
