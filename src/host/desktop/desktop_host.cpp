#include "host/desktop/desktop_host.h"

#include <SDL_image.h>

#include <future>
#include <thread>

#include "engine/core/game_time.h"
#include "engine/resources/resources.h"
#include "host/desktop/step_pacer.h"

namespace oona {

DesktopHost::DesktopHost(Window& window, const EngineOptions& options)
    : window(window),
      analytics(options.dataFolder + "/analytics.jsonl"),
      engine({.clock = clock,
              .motion = motion,
              .system = system,
              .ads = ads,
              .analytics = analytics,
              .notifier = notifier,
              .audio = audio,
              .microphone = microphone,
              .graphics = graphics},
             options) {
  // Without its fonts the game could not even say what is wrong: measuring a letter throws now instead.
  for (const bool isBold : {false, true}) graphics.Advance(U'A', isBold);
}

void DesktopHost::Run() {
  using Clock = std::chrono::steady_clock;
  StepPacer pacer;
  // The game's time from here on, since its first picture waited for the driver.
  Clock::time_point last = Clock::now();
  while (!engine.IsQuitRequested()) {
    HandleEvents();
    SleepWhileMinimised();
    const Clock::time_point now = Clock::now();
    const int steps = pacer.StepsDue(now - std::exchange(last, now));
    for (int i = 0; i < steps && !engine.IsQuitRequested(); ++i) Step();
    if (steps > 0) {
      Draw();
    } else {
      std::this_thread::sleep_for(pacer.UntilNextStep());
    }
  }
  engine.Quit();
}

void DesktopHost::SleepWhileMinimised() {
  constexpr int kMillisecondsBetweenLooks = 1000;
  while (engine.IsPaused() && !engine.IsQuitRequested()) {
    SDL_WaitEventTimeout(nullptr, kMillisecondsBetweenLooks);
    HandleEvents();
    if (engine.IsPaused()) notifier.ShowDue();
  }
}

void DesktopHost::Step() {
  const Keyboard::StandIns standIns = keyboard.Poll();
  if (keyHelp.IsOpen()) return;
  motion.Advance(standIns.tilt, standIns.shakes);
  microphone.SetBlowing(standIns.blows);
  pointers.Advance();
  engine.Step();
  ads.Advance();
  TellOfUnopenedLinks();
  Keyboard::FollowFocus(window);
}

void DesktopHost::TellOfUnopenedLinks() {
  constexpr int kSteps = 4 * Time::kStepsPerSecond;
  if (system.TakeUnopenedLinks() && (linkNotice.IsOpen() || linkNotice.Open())) linkNoticeSteps = kSteps;
  if (!linkNotice.IsOpen()) return;
  linkNotice.Raise();
  if (--linkNoticeSteps <= 0) linkNotice.Close();
}

void DesktopHost::Draw() {
  engine.Draw();
  window.Present();
}

void DesktopHost::Open(const std::function<void(Engine&)>& start) {
  // The driver takes a while to start. Meanwhile another thread starts the game, takes its first step, paints the
  // first frame, which rasterises its pictures, and loads the icon. It is the only one that touches the engine
  // then, and of SDL it calls what any thread may: the sound, the sensors, the icon's file and whether text is
  // being typed.
  const Vec2 expected = window.PixelSize();
  graphics.ExpectRenderer(expected);
  auto ahead = std::async(std::launch::async, [&] {
    start(engine);
    Step();
    engine.Draw();
    const auto icon = Resources::Get().FindFile(Window::kIconFile);
    return icon ? IMG_Load(icon->c_str()) : nullptr;
  });
  window.OpenRenderer();
  window.SetIcon(ahead.get());
  window.Show();
  graphics.SetRenderer(window.Renderer());
  if (window.PixelSize() == expected) {
    graphics.DrawPaintedAhead();
  } else {
    engine.SetWindowSize(window.PixelSize());
    engine.Draw();
  }
  window.Present();
}

void DesktopHost::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // SDL reports SIGTERM and SIGINT as it does the closing of the window.
    if (event.type == SDL_QUIT) engine.RequestQuit();
    if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window);
    if (HandleOverlays(event)) continue;
    pointers.Handle(event);
    keyboard.Handle(event);
  }
}

void DesktopHost::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      engine.SetWindowSize(window.PixelSize());
      // The display shows the old picture in a corner of the new size until something is drawn. The next frame
      // rasterises every picture anew, so the last one stands in for it meanwhile, fitted in.
      engine.DrawAgain();
      return window.Present();
    case SDL_WINDOWEVENT_MINIMIZED:
      pointers.Cancel();
      return engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return engine.SetPaused(false);
    default:
      return;
  }
}

bool DesktopHost::HandleOverlays(const SDL_Event& event) {
  const SDL_Keycode key = event.type == SDL_KEYDOWN && !event.key.repeat ? event.key.keysym.sym : SDLK_UNKNOWN;
  if (keyHelp.IsOpen()) {
    if (key != SDLK_UNKNOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) keyHelp.Close();
    return event.type != SDL_KEYUP && event.type != SDL_MOUSEMOTION;
  }
  if (key == SDLK_F1) {
    pointers.Cancel();
    return keyHelp.Open();
  }
  if (key == SDLK_ESCAPE && ads.IsShowing()) {
    ads.Close();
    return true;
  }
  return false;
}

}  // namespace oona
