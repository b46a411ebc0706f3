#pragma once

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

  /// Plays until the window is closed, a signal asks to end, or the game quits.
  void Run();
  /// What `Run` does sixty times a second.
  void Step();
  /// The first one also starts the driver and shows the window.
  void Draw();

 private:
  void OpenRenderer();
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
