#include "host/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <stdexcept>

#include "engine/scene/screen.h"
#include "host/common/sdl_graphics.h"

namespace oona {
namespace {

constexpr const char* kTitle = "우나의 퍼즐 산책 (F1: 조작법)";
constexpr Vec2 kSmallest{180, 320};

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// Left to itself SDL ends up at a driver that shows nothing, and the game would run unseen.
const char* VideoDrivers() {
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

/// Before any thread starts. Each that rasterises would keep a heap of its own, and the textures of a driver
/// without a GPU would leave holes in the main one.
void KeepHeapSmall() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 512 << 10);
  // That driver frees megabytes after each frame and needs them again for the next.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

Vec2 SizeForDisplay() {
  constexpr float kShareOfHeight = 0.88F;
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  return Screen::kReference * (usable.h * kShareOfHeight / Screen::kReference.y);
}

}  // namespace

Window::Library::Library() {
  KeepHeapSmall();
  if (!IsSet(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers());
  SDL_SetHint(SDL_HINT_APP_NAME, "Oona");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  // An input method must not swallow the stand-in keys.
  SDL_StopTextInput();
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(std::optional<Vec2> size) {
  const glm::ivec2 wanted = size ? *size : SizeForDisplay();
  window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) Fail("cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), kSmallest.x, kSmallest.y);
}

void Window::OpenRenderer() {
  renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) Fail("cannot draw in the window");
}

// After the renderer, since choosing one may make the window anew.
void Window::Show() { SDL_ShowWindow(window.get()); }

void Window::SetIcon(SDL_Surface* icon) {
  if (icon) SDL_SetWindowIcon(window.get(), icon);
  SDL_FreeSurface(icon);
}

Vec2 Window::Size() const {
  glm::ivec2 size{0, 0};
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size{0, 0};
  if (renderer) {
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
  } else {
    SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
  }
  return size;
}

Affine Window::ScreenToWindow() const {
  const Vec2 pixels = PixelSize();
  const Rect viewport = SdlGraphics::Viewport(pixels);
  const Affine toPixels = Affine::From(viewport.min, 0, viewport.Size() / Screen::Size());
  return Affine::From({0, Size().y}, 0, Size() / pixels * Vec2(1, -1)) * toPixels;
}

Vec2 Window::ToScreen(Vec2 windowPoint) const { return ScreenToWindow().Unapply(windowPoint); }

Vec2 Window::FromScreen(Vec2 screenPoint) const { return ScreenToWindow().Apply(screenPoint); }

}  // namespace oona
