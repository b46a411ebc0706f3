#pragma once

#include <memory>
#include <vector>

#include "engine/device/graphics.h"

struct SDL_Renderer;

namespace oona {

class SdlTexture;

/// Draws with an SDL renderer, in the middle of its output, between bars where the shapes differ.
/// The host calls `Engine::Draw` and then presents.
class SdlGraphics final : public Graphics {
 public:
  /// The renderer must outlive the engine. Without one, text can be measured but nothing drawn.
  explicit SdlGraphics(SDL_Renderer* renderer = nullptr);
  ~SdlGraphics() override;

  /// Supplies the renderer before the first frame. It has `samples` pixels each way for one of the frame's.
  void SetRenderer(SDL_Renderer* newRenderer, int samples = 1);
  /// Until there is a renderer, a frame of that many pixels can be painted all the same, to be drawn once
  /// the renderer comes.
  void ExpectRenderer(Pixels output) { expectedOutput = output; }
  /// Draws the frame that was painted last while there was no renderer, as `BeginFrame` and the calls that
  /// followed it would have.
  void DrawPaintedAhead();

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

  struct Triangles {
    std::shared_ptr<SdlTexture> texture;
    std::vector<Vertex> vertices;
  };

  Font& FontFor(bool isBold);
  void Draw(SdlTexture* texture, std::span<const Vertex> vertices);
  void Make(SdlTexture& texture) const;

  SDL_Renderer* renderer;
  int samplesPerPixel = 1;
  Pixels expectedOutput{0, 0};
  bool isSoftware = false;
  bool isOpenGl = false;
  bool hasShaders = false;
  /// See `WaitEvery`: the changes of texture that a frame makes between waits for the driver, and the call that
  /// waits, on a driver that needs them.
  int changesPerWait = 0;
  int changesLeft = 0;
  const SdlTexture* lastTexture = nullptr;
  const SDL_Renderer* probed = nullptr;
  void (*finish)() = nullptr;
  /// The bottom left of the frame, from the top left of the output.
  Vec2 frameCorner{0, 0};
  std::vector<Triangles> paintedAhead;
  std::unique_ptr<Font> regular;
  std::unique_ptr<Font> bold;
};

}  // namespace oona
