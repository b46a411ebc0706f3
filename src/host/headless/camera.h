#pragma once

#include <memory>
#include <string>

#include "host/common/sdl_graphics.h"

namespace oona {

/// Takes pictures of the running engine with SDL's software renderer. That one neither filters nor
/// smooths, so it draws on a finer grid, which is then averaged.
class Camera {
 public:
  /// It must outlive the engine that draws with `graphics`.
  Camera(SdlGraphics& graphics, Pixels size);
  ~Camera();

  /// Pictures are drawn at this size from now on.
  void SetSize(Pixels newSize) { size = newSize; }
  Bitmap Capture();
  /// As a PNG. Throws when the file cannot be written.
  void Save(const std::string& file);

 private:
  struct Film;

  SdlGraphics& graphics;
  Pixels size;
  /// Made for the first picture.
  std::unique_ptr<Film> film;
};

}  // namespace oona
