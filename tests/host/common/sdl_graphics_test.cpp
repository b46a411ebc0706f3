#include "host/common/sdl_graphics.h"

#include <SDL.h>

#include "host/common/sdl_surface.h"
#include "support/engine_test.h"

namespace oona {
namespace {

constexpr Pixels kOutput{90, 160};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

/// A renderer that draws into memory.
struct Canvas {
  Bitmap Pixels() {
    SDL_RenderFlush(renderer.get());
    return ToBitmap(surface);
  }

  SdlSurface surface{SDL_CreateRGBSurfaceWithFormat(0, kOutput.x, kOutput.y, 32, SDL_PIXELFORMAT_RGBA32)};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                  SDL_DestroyRenderer};
};

/// Two triangles over the whole texture, from `min` to `max` in the frame's pixels.
std::vector<Vertex> Square(Vec2 min, Vec2 max, Vec2 texels, Color color = {1, 1, 1, 1}) {
  const Vertex a{min, {0, texels.y}, color};
  const Vertex b{{max.x, min.y}, texels, color};
  const Vertex c{max, {texels.x, 0}, color};
  const Vertex d{{min.x, max.y}, {0, 0}, color};
  return {a, b, c, a, c, d};
}

/// What a frame of the game asks for: a texture written in parts that overlap, one that its owner drops once it has
/// been drawn, as a cache may, and a patch of plain colour. Returns the textures that are kept.
std::vector<std::unique_ptr<Texture>> PaintFrame(Graphics& graphics) {
  const Vec2 frame = graphics.BeginFrame();
  std::vector<std::unique_ptr<Texture>> kept;
  kept.push_back(graphics.NewTexture({8, 8}));
  kept.back()->Write({0, 0}, Bitmap({8, 8}, kRed));
  kept.back()->Write({0, 4}, Bitmap({8, 4}, kBlue));
  graphics.DrawTriangles(kept.back().get(), Square({0, 0}, frame / 2.0F, {8, 8}));
  std::unique_ptr<Texture> dropped = graphics.NewTexture({4, 4});
  dropped->Write({0, 0}, Bitmap({4, 4}, kGreen));
  graphics.DrawTriangles(dropped.get(), Square({frame.x / 2, 0}, {frame.x, frame.y / 2}, {4, 4}));
  dropped.reset();
  graphics.DrawTriangles(nullptr, Square({0, frame.y / 2}, frame, {0, 0}, {1, 1, 0, 1}));
  return kept;
}

class SdlGraphicsTest : public EngineTest {
 protected:
  SdlGraphicsTest() {
    options.windowSize = kOutput;
    Relaunch();
  }
};

// The desktop paints the first frame while the driver starts, which is before there is anything to draw on.
TEST_F(SdlGraphicsTest, AFramePaintedBeforeTheRendererIsDrawnOnItAsItWouldHaveBeen) {
  Canvas direct;
  SdlGraphics drawing(direct.renderer.get());
  const auto drawn = PaintFrame(drawing);
  const Bitmap expected = direct.Pixels();
  // The frame's bottom left quarter is the lower half of the first texture: top down, its second write.
  EXPECT_EQ(expected.At(10, 150), kBlue);
  EXPECT_EQ(expected.At(10, 90), kRed);
  EXPECT_EQ(expected.At(80, 150), kGreen);
  EXPECT_EQ(expected.At(45, 40), (Rgba{255, 255, 0, 255}));

  Canvas later;
  SdlGraphics ahead;
  ahead.ExpectRenderer(kOutput);
  const auto painted = PaintFrame(ahead);
  EXPECT_EQ(later.Pixels().pixels, Bitmap(kOutput).pixels);
  ahead.SetRenderer(later.renderer.get());
  ahead.DrawPaintedAhead();
  EXPECT_EQ(later.Pixels().pixels, expected.pixels);
}

// Rasters that are begun ahead of need are written when they are done, which may be after the renderer came.
TEST_F(SdlGraphicsTest, ATextureMadeBeforeTheRendererShowsWhatIsWrittenLater) {
  Canvas canvas;
  SdlGraphics graphics;
  graphics.ExpectRenderer(kOutput);
  const std::unique_ptr<Texture> texture = graphics.NewTexture({4, 4});
  texture->Write({0, 0}, Bitmap({4, 4}, kRed));
  graphics.SetRenderer(canvas.renderer.get());
  texture->Write({0, 2}, Bitmap({4, 2}, kBlue));
  const Vec2 frame = graphics.BeginFrame();
  graphics.DrawTriangles(texture.get(), Square({0, 0}, frame, {4, 4}));
  const Bitmap shown = canvas.Pixels();
  EXPECT_EQ(shown.At(45, 20), kRed);
  EXPECT_EQ(shown.At(45, 140), kBlue);
}

}  // namespace
}  // namespace oona
