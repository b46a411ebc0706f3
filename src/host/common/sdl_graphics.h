#pragma once

#include <memory>

#include "engine/device/graphics.h"

struct SDL_Renderer;

namespace oona {

/// Draws with an SDL renderer, in the middle of its output, between bars where the shapes differ.
/// The host calls `Engine::Draw` and then presents.
class SdlGraphics final : public Graphics {
 public:
  /// The renderer must outlive the engine. Without one, text can be measured but nothing drawn.
  explicit SdlGraphics(SDL_Renderer* renderer = nullptr);
  ~SdlGraphics() override;

  /// Supplies the renderer before the first frame. It has `samples` pixels each way for one of the frame's.
  void SetRenderer(SDL_Renderer* newRenderer, int samples = 1);

  /// The part of a window of that size that shows the logical screen, in whole pixels.
  static Rect Viewport(Vec2 window);

  Bitmap RasterizeSvg(std::string_view svg, Vec2 nativeSize, Pixels size) const override;
  GlyphBitmap RasterizeGlyph(char32_t character, bool isBold, float pixelsPerEm) override;
  float Advance(char32_t character, bool isBold) override;

  Pixels BeginFrame() override;
  std::unique_ptr<Texture> NewTexture(Pixels size) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) override;

 private:
  class Font;

  Font& FontFor(bool isBold);

  SDL_Renderer* renderer;
  int samplesPerPixel = 1;
  bool isSoftware = false;
  bool isOpenGl = false;
  /// The bottom left of the frame, from the top left of the output.
  Vec2 frameCorner{0, 0};
  std::unique_ptr<Font> regular;
  std::unique_ptr<Font> bold;
};

}  // namespace oona
