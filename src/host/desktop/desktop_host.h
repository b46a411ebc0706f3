#pragma once

#include <functional>

#include "engine/engine.h"
#include "host/common/sdl_audio.h"
#include "host/common/sdl_graphics.h"
#include "host/common/sdl_microphone.h"
#include "host/desktop/analytics_file.h"
#include "host/desktop/desktop_motion.h"
#include "host/desktop/desktop_notifier.h"
#include "host/desktop/desktop_system.h"
#include "host/desktop/house_ads.h"
#include "host/desktop/keyboard.h"
#include "host/desktop/pointers.h"
#include "host/desktop/window.h"

namespace oona {

/// An engine in a window, with the machine's devices and stand-ins for those it lacks.
class DesktopHost {
 public:
  /// The window must outlive the host.
  DesktopHost(Window& window, const EngineOptions& options);

  Engine& GetEngine() { return engine; }

  /// Starts the game with `start`, takes its first step and shows its first picture, which starts the driver and
  /// shows the window. The driver takes a while, and all the rest is done meanwhile on another thread.
  void Open(const std::function<void(Engine&)>& start);
  /// After `Open`: plays until the window is closed, a signal asks to end, or the game quits.
  void Run();
  /// What `Run` does sixty times a second.
  void Step();
  /// After `Open`.
  void Draw();

 private:
  void SleepWhileMinimised();
  /// Says so for a few seconds when a link could not be opened.
  void TellOfUnopenedLinks();

  void HandleEvents();
  void HandleWindow(const SDL_WindowEvent& event);
  /// Whether the key help or an ad has used the event up.
  bool HandleOverlays(const SDL_Event& event);

  Window& window;
  LocalClock clock;
  DesktopMotion motion;
  DesktopSystem system;
  HouseAds ads;
  AnalyticsFile analytics;
  DesktopNotifier notifier{clock};
  SdlAudio audio;
  SdlMicrophone microphone;
  SdlGraphics graphics{window.Renderer()};
  /// After its devices, so that it goes before them.
  Engine engine;

  Pointers pointers{window};
  Keyboard keyboard;
  /// The game stands still while this is open.
  Overlay keyHelp{"Prefabs/Host/KeyHelp"};
  Overlay linkNotice{"Prefabs/Host/LinkNotice"};
  int linkNoticeSteps = 0;
};

}  // namespace oona
