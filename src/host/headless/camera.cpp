#include "host/headless/camera.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/engine.h"
#include "host/common/sdl_surface.h"

namespace oona {

struct Camera::Film {
  explicit Film(Pixels size)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer) {
    if (!renderer) throw std::runtime_error(fmt::format("cannot take pictures: {}", SDL_GetError()));
  }

  SdlSurface surface;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

Camera::Camera(SdlGraphics& graphics, Pixels size) : graphics(graphics), size(size) {}

Camera::~Camera() = default;

Bitmap Camera::Capture() {
  if (!film) {
    const int samples = size.y <= 1280 ? 3 : 2;
    film = std::make_unique<Film>(size * samples);
    graphics.SetRenderer(film->renderer.get(), samples);
  }
  Engine::Get().Draw();
  SDL_RenderFlush(film->renderer.get());
  return ToBitmap(film->surface).Resized(size);
}

void Camera::Save(const std::string& file) {
  Bitmap picture = Capture();
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      picture.pixels.data(), size.x, size.y, 32, size.x * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file, SDL_GetError()));
  }
}

}  // namespace oona
