/*
 * Takes the engine's picture at two or three times the wanted size on an off-screen software
 * renderer, and averages it down. `Film` owns the SDL objects and is made by the first `Capture`;
 * later captures reuse its renderer and change only the target. `Save` is a `Capture` written out
 * as a PNG, and SDL failures are thrown as runtime errors.
 */
#include "host/headless/camera.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/engine.h"
#include "host/common/sdl_surface.h"

namespace oona {

/// One renderer for the camera's life, since the game's textures belong to it. Each size of picture has
/// a target of its own.
struct Camera::Film {
  // The renderer needs some surface to be created on, so one pixel is enough: the pictures go to
  // the texture that `Aim` binds.
  Film()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer) {
    if (!renderer) throw std::runtime_error(fmt::format("cannot take pictures: {}", SDL_GetError()));
  }

  void Aim(Pixels size) {
    if (target && targetSize == size) return;
    target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) {
      throw std::runtime_error(fmt::format("cannot take pictures: {}", SDL_GetError()));
    }
    // Noted only once the texture is bound, so asking again for a size that failed makes another
    // attempt.
    targetSize = size;
  }

  Bitmap Develop() const {
    Bitmap picture(targetSize);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         targetSize.x * static_cast<int>(sizeof(Rgba)));
    return picture;
  }

  // The order of these members matters: they are destroyed in reverse, the texture before its
  // renderer and the renderer before its surface.
  SdlSurface surface;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target{nullptr, SDL_DestroyTexture};
  Pixels targetSize{0, 0};
};

Camera::Camera(SdlGraphics& graphics, Pixels size) : graphics(graphics), size(size) {}

// Defined here because `unique_ptr` can delete a `Film` only where that type is complete.
Camera::~Camera() = default;

Bitmap Camera::Capture() {
  if (!film) film = std::make_unique<Film>();
  // Keeps the finer grid in bounds: a height of 1280 is drawn with 3840 rows, while 1920 at two
  // samples also comes to 3840.
  const int samples = size.y <= 1280 ? 3 : 2;
  film->Aim(size * samples);
  graphics.SetRenderer(film->renderer.get(), samples);
  Engine::Get().Draw();
  SDL_RenderFlush(film->renderer.get());
  return film->Develop().Resized(size);
}

void Camera::Save(const std::string& file) {
  Bitmap picture = Capture();
  // The surface borrows the pixels of `picture` without copying them, so `picture` has to stay
  // alive until the file is written.
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      picture.pixels.data(), size.x, size.y, 32, size.x * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file, SDL_GetError()));
  }
}

}  // namespace oona
