#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace oona {

/// An SVG picture of the content, whose file is read whenever it is rasterised. It lives as long as the engine.
struct Picture {
  std::string path;
  /// The size it was drawn at, in world units.
  Vec2 nativeSize{0, 0};
};

/// Names a picture, or none.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(const Picture* picture) : picture(picture) {}

  /// By resource path: "Sprites/Props/fish". A missing picture is logged and gives none.
  static Sprite Load(std::string_view path);

  explicit operator bool() const { return picture != nullptr; }
  const Picture* Get() const { return picture; }
  std::string_view Path() const { return picture ? std::string_view(picture->path) : ""; }
  Vec2 NativeSize() const { return picture ? picture->nativeSize : Vec2(0, 0); }

  friend bool operator==(Sprite, Sprite) = default;

 private:
  const Picture* picture = nullptr;
};

}  // namespace oona
