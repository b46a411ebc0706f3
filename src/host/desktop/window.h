#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace oona {

/// SDL with the game's one window. Points of the window count from its top left, in the desktop's units.
class Window {
 public:
  static constexpr const char* kIconFile = "Sprites/Host/Icon.svg";

  /// Without a size, as tall as suits the display. Throws a line for the player when it cannot open.
  /// It stays hidden up to `Show`.
  explicit Window(std::optional<Vec2> size);

  /// Starts the driver, which takes a while. Throws a line for the player when it cannot.
  void OpenRenderer();
  void Show();
  /// None before `OpenRenderer`.
  SDL_Renderer* Renderer() const { return renderer.get(); }
  void Present() { SDL_RenderPresent(renderer.get()); }

  /// Takes ownership of the picture. The window can have it before it is shown.
  void SetIcon(SDL_Surface* icon);

  Vec2 Size() const;
  /// Larger than `Size` on a dense display.
  Vec2 PixelSize() const;

  Vec2 ToScreen(Vec2 windowPoint) const;
  Vec2 FromScreen(Vec2 screenPoint) const;

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();
  };

  Affine ScreenToWindow() const;

  Library library;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
};

}  // namespace oona
