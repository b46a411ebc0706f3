/*
 * Tests how pictures and text are painted and how the painter manages its rasters. Some tests
 * capture real frames and read colours at offsets from the screen's middle. Others paint the same
 * world through a second Painter on a MeasuringGraphics, which draws nothing but records how far
 * textures are stretched and whether one was drawn in the frame that made it. Between them they
 * pin down the trade the painter makes: rasters are sharp enough and ready in time, yet are let go
 * when outgrown, hidden or over budget.
 */
#include "engine/ui/painter.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <set>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace oona {
namespace {

/// Draws nothing, but finds how far a frame stretches its textures: by 1 where a texel covers a pixel.
class MeasuringGraphics final : public Graphics {
 public:
  Bitmap RasterizeSvg(std::string_view /*svg*/, Vec2 /*nativeSize*/, Pixels size) const override {
    return Bitmap(size);
  }
  GlyphBitmap RasterizeGlyph(char32_t /*character*/, bool /*isBold*/, float /*pixelsPerEm*/) override { return {}; }
  float Advance(char32_t /*character*/, bool /*isBold*/) override { return 0.5F; }
  Pixels BeginFrame() override {
    stretch = 0;
    // Textures are told apart by address, and an address may be used again once a texture is
    // freed, so the set holds for one frame.
    made.clear();
    return {360, 640};
  }
  std::unique_ptr<Texture> NewTexture(Pixels /*size*/) override {
    auto texture = std::make_unique<Blank>();
    made.insert(texture.get());
    return texture;
  }
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) override {
    if (made.contains(texture)) ++drawnAsMade;
    // Untextured triangles have no texels to stretch, so they are passed over.
    for (size_t i = 0; texture && i + 2 < vertices.size(); i += 3) {
      // The two edges that leave the triangle's first corner, as the columns of a matrix, taken in
      // whichever vertex field is asked for.
      const auto edges = [&](Vec2 Vertex::*field) {
        return glm::mat2(vertices[i + 1].*field - vertices[i].*field, vertices[i + 2].*field - vertices[i].*field);
      };
      const glm::mat2 texels = edges(&Vertex::texel);
      // A triangle without area in the texture has no inverse to divide by.
      if (std::abs(glm::determinant(texels)) < 1e-3F) continue;
      // Maps a step of one texel to a step in pixels, so the columns' lengths are pixels per texel
      // along each axis. With 100 texels drawn across 200 pixels the first column has length 2.
      // Rotation leaves the lengths alone.
      const glm::mat2 perTexel = edges(&Vertex::position) * glm::inverse(texels);
      stretch = std::max({stretch, glm::length(perTexel[0]), glm::length(perTexel[1])});
    }
  }

  // The largest stretch of the current frame; BeginFrame resets it.
  float stretch = 0;
  /// Textures drawn in the frame that made them, which had to wait for their pictures.
  int drawnAsMade = 0;

 private:
  struct Blank final : Texture {
    void Write(Pixels /*at*/, const Bitmap& /*part*/) override {}
  };

  std::set<const Texture*> made;
};

/// Four units to a pixel, on a white screen.
class PainterTest : public EngineTest {
 protected:
  PainterTest() {
    options.windowSize = {360, 640};
    // The window size is an option of the launch, so the engine must start again to take it up.
    Relaunch();
    // Red on the left and blue on the right, so one sample tells which side is shown where.
    WritePicture("Halves", "<path d='M0 0H100V100H0Z' fill='#F00'/><path d='M100 0H200V100H100Z' fill='#00F'/>");
    WritePicture("Frame", "<path d='M0 0H200V100H0Z' fill='#F00'/><path d='M40 40H160V60H40Z' fill='#00F'/>");
    // The disc lies in the left half of the picture, and all around it is transparent.
    WritePicture("Dot", "<circle cx='50' cy='50' r='40' fill='#FFF'/>");
    // The white backdrop that every shot is read against.
    Spawn("Image: {}");
  }

  void WritePicture(const std::string& name, const std::string& shapes) const {
    WriteContent(name + ".svg", "<svg width=\"200\" height=\"100\">" + shapes + "</svg>");
  }

  /// The first letter of the colour at an offset from the middle of the screen; '?' for a blend.
  static char ColorAt(const Bitmap& shot, Vec2 offset) {
    // Four units make a pixel, and rows count downwards while offsets count upwards: {150, 60} is
    // read at column 217, row 305.
    const Rgba pixel = shot.At(static_cast<int>(180 + offset.x / 4), static_cast<int>(320 - offset.y / 4));
    const auto is = [&](int r, int g, int b) {
      return glm::distance(Vec3(pixel.r, pixel.g, pixel.b), Vec3(r, g, b)) < 8;
    };
    return is(255, 0, 0) ? 'r' : is(0, 0, 255) ? 'b' : is(255, 255, 255) ? 'w' : is(191, 191, 191) ? 'g' : '?';
  }

  static size_t TextureBytes() { return Engine::Get().GetPainter().Pictures().Bytes(); }
};

TEST_F(PainterTest, DrawsWhatTheTemplateSays) {
  struct Case {
    const char* yaml;
    std::vector<Vec2> points;
    const char* colors;
  };
  // One point in each quarter of the picture, clockwise from the upper right, so an unmodified
  // Halves reads "bbrr".
  const std::vector<Vec2> quarters{{150, 60}, {150, -60}, {-150, -60}, {-150, 60}};
  const std::vector<Case> cases{
      {"Image: {sprite: Halves}", {{-198, 98}, {-2, 0}, {2, 0}, {198, -98}, {2, 102}, {202, 0}}, "rrbbww"},
      {"Image: {sprite: Halves, fit: stretch}", {{-198, 198}, {198, -198}, {2, 202}}, "rbw"},
      {"Image: {sprite: Halves, fit: cover}", {{-198, 198}, {198, -198}, {202, 0}}, "rbw"},
      {"Image: {sprite: Halves}, scale: [-1, 1]", quarters, "rrbb"},
      {"Image: {sprite: Halves}, rotation: 90", {{50, 150}, {50, -150}, {-50, 150}, {150, 0}}, "brbw"},
      {"Image: {sprite: Frame, border: 40}", {{-162, 0}, {-158, 0}, {0, 162}, {0, 158}, {198, -198}}, "rbrbr"},
      {"Image: {sprite: Halves, fillAmount: 0.25}", {{-102, 0}, {-98, 0}}, "rw"},
      {"Image: {sprite: Halves, fillAmount: 0.5, fillOrigin: right}", quarters, "bbww"},
      {"Image: {sprite: Halves, fillAmount: 0.5, fillMethod: vertical}", quarters, "wbrw"},
      {"Image: {sprite: Halves, fillAmount: 0.75, fillMethod: radial}", quarters, "bbrw"},
      {"Image: {sprite: Halves, fillAmount: 0.25, fillMethod: radial, fillOrigin: left, fillClockwise: false}",
       quarters, "wwrw"},
      {"Image: {sprite: Halves}, children: [{Image: {}}]", quarters, "wwww"},
      {"Image: {sprite: Halves, enabled: false}, children: [{active: false, Image: {color: ink}}]", quarters, "wwww"},
      {"CanvasGroup: {alpha: 0.5}, children: [{CanvasGroup: {alpha: 0.5}, Image: {color: black}}]", quarters, "gggg"},
      {"Mask: {}, children: [{size: 900, Image: {sprite: Halves}}]", {{198, 0}, {202, 0}, {-2, 202}}, "bww"},
      {"Mask: {}, rotation: 45, children: [{size: 2000, Image: {sprite: Halves}}]", {{250, 0}, {190, 190}}, "bw"},
  };
  for (const Case& test : cases) {
    SceneObject& object = Spawn(fmt::format("{{size: 400, {}}}", test.yaml));
    const Bitmap shot = host->Capture();
    std::string colors;
    for (const Vec2 point : test.points) colors += ColorAt(shot, point);
    EXPECT_EQ(colors, test.colors) << test.yaml;
    // Doomed, so the next case must not show it.
    object.Destroy();
  }
}

TEST_F(PainterTest, ABorderShrinksIntoASmallRectangle) {
  // The borders above and below need 80 units and have 64, so all four shrink by 0.8. The colour
  // seam, 100 into the left border, then lies at 80, which is -120 from the middle; unshrunk it
  // would be at -100.
  Spawn("{size: [400, 64], Image: {sprite: Halves, border: [120, 40, 40, 40]}}");
  const Bitmap shot = host->Capture();
  EXPECT_EQ(ColorAt(shot, {-122, 2}), 'r');
  EXPECT_EQ(ColorAt(shot, {-118, 2}), 'b');
  EXPECT_EQ(ColorAt(shot, {0, 34}), 'w');
}

TEST_F(PainterTest, WhiteOnWhiteLeavesNoFringe) {
  Spawn(
      "{size: [333, 500], rotation: 20, Image: {sprite: Dot, fit: stretch}, children: [{Text: {text: 고양이, color: "
      "white}}]}");
  const Bitmap shot = host->Capture();
  // Dark colour hidden in transparent texels would bleed into the edges when they are blended, so
  // the darkest pixel of the whole shot is checked.
  EXPECT_GE(std::ranges::min(shot.pixels, {}, &Rgba::r).r, 250);
}

TEST_F(PainterTest, AGrowingPictureReusesRastersDropsWhatItOutgrowsAndIsEvicted) {
  SceneObject& object = Spawn("{size: 200, Image: {sprite: Halves}}");
  const auto play = [&](int steps) {
    Step(steps);
    return host->Capture();
  };
  // Distinct totals are collected, as their number shows how many rasters were made, while a
  // raster for each of the 21 scales would give far more.
  std::set<size_t> totals;
  for (int i = 0; i <= 20; ++i) {
    object.SetScale(Vec2(1 + static_cast<float>(i) / 20));
    play(1);
    totals.insert(TextureBytes());
  }
  // Three rungs, each for a while alone and for a while with the next one rasterised beside it.
  EXPECT_LE(totals.size(), 6);
  // What it has outgrown is gone.
  EXPECT_EQ(TextureBytes(), 128 * 64 * sizeof(Rgba));

  play(8);
  const Bitmap shot = play(8);
  // These offsets fall on neighbouring pixels, so the seam must be sharp, with no blend between
  // the colours.
  EXPECT_EQ(ColorAt(shot, {-2, 0}), 'r');
  EXPECT_EQ(ColorAt(shot, {2, 0}), 'b');
  play(600);
  // After a long rest the bytes match the shown size exactly: 200 units * 2 / 4 = 100 pixels
  // across.
  EXPECT_EQ(TextureBytes(), 100 * 50 * sizeof(Rgba));
}

TEST_F(PainterTest, AGrowingPictureIsNeverDrawnFromTooFewPixels) {
  struct Case {
    const char* name;
    Vec2 size;
    float from;
    float to;
    /// Each frame brings a new backdrop, as a stage that is coming in does.
    bool isBusy;
  };
  const std::vector<Case> cases{
      {"a picture that is shown small elsewhere, in a busy scene", {1200, 600}, 0.2F, 1.1F, true},
      {"a picture as large as a backdrop", {2400, 1200}, 1, 2.4F, false},
      {"a picture that grows slowly", {400, 200}, 1, 1.5F, false},
  };
  for (int i = 0; i <= 30; ++i) {
    WriteContent(fmt::format("Backdrop{}.svg", i),
                 R"(<svg width="1440" height="2560"><path d="M0 0H1440V2560H0Z" fill="#FFF"/></svg>)");
  }
  for (const Case& test : cases) {
    MeasuringGraphics device;
    // The painter refers to the device, so it is declared later and destroyed first.
    Painter painter(device);
    SceneObject& scene = Spawn("{size: [1440, 2560]}");
    // Spawned before the pictures, so that the changing backdrops are drawn beneath them.
    SceneObject& back = Spawn("{}", &scene);
    // Keeps a raster of the same picture in use at only 40 pixels across, which must not be
    // stretched to serve the large one.
    Spawn("{size: [160, 80], at: [-600, 1000], Image: {sprite: Halves}}", &scene);
    SceneObject& grower =
        Spawn(fmt::format("{{size: [{}, {}], Image: {{sprite: Halves}}}}", test.size.x, test.size.y), &scene);
    SceneObject* backdrop = nullptr;
    for (int i = 0; i <= 30; ++i) {
      if (test.isBusy) {
        if (backdrop) backdrop->Destroy();
        backdrop = &Spawn(fmt::format("{{size: [1440, 2560], Image: {{sprite: Backdrop{}}}}}", i), &back);
      }
      // Grows for 20 frames, then holds still for ten, so the settling afterwards is measured too.
      const float scale = test.from + (test.to - test.from) * std::min(static_cast<float>(i) / 20, 1.0F);
      grower.SetScale(Vec2(scale));
      Step();
      painter.PaintFrame(Engine::Get().GetWorld().Top());
      // Five percent of stretch is allowed in each frame, not just at the end.
      EXPECT_LE(device.stretch, 1.05F) << test.name << " at a scale of " << scale;
    }
    scene.Destroy();
  }
}

TEST_F(PainterTest, APictureThatIsComingIntoViewOrGrowingSteadilyIsRasterisedBeforeItIsNeeded) {
  struct Case {
    const char* name;
    Vec2 from;
    Vec2 to;
    float fromScale;
    float toScale;
  };
  // A pixel is four units, and the screen's bottom edge lies 1280 below its middle.
  const std::vector<Case> cases{
      {"scrolled up from below the screen", {0, -1700}, {0, -1000}, 1, 1},
      {"scrolled in from the left", {-1100, 0}, {-600, 0}, 1, 1},
      {"zoomed in", {0, 0}, {0, 0}, 1, 3},
      {"zoomed out", {0, 0}, {0, 0}, 3, 0.5F},
  };
  for (const Case& test : cases) {
    MeasuringGraphics device;
    Painter painter(device);
    SceneObject& object = Spawn("{size: [200, 100], Image: {sprite: Halves}}");
    const Vec2 middle = object.Position();
    const auto frame = [&](float along) {
      object.SetPosition(middle + Lerp(test.from, test.to, along));
      object.SetScale(Vec2(test.fromScale + (test.toScale - test.fromScale) * along));
      Step();
      painter.PaintFrame(Engine::Get().GetWorld().Top());
    };
    frame(0);
    // The first frame had no warning, so what it made does not count.
    device.drawnAsMade = 0;
    for (int i = 1; i <= 60; ++i) frame(static_cast<float>(i) / 60);
    EXPECT_EQ(device.drawnAsMade, 0) << test.name;
    // Without this, a painter that drew nothing would pass.
    EXPECT_GT(painter.Pictures().Bytes(), 0) << test.name;
    object.Destroy();
  }
}

TEST_F(PainterTest, AShrinkingPictureLetsGoOfTheRastersItLeavesButNotOfThoseShownElsewhere) {
  // Both objects show one picture at different sizes, 400 and 100 pixels across, and shrink
  // together to 0.3 of that.
  MeasuringGraphics device;
  Painter painter(device);
  SceneObject& large = Spawn("{size: [1600, 800], at: [0, 500], Image: {sprite: Halves}}");
  SceneObject& small = Spawn("{size: [400, 200], at: [0, -500], Image: {sprite: Halves}}");
  const auto frame = [&](float scale) {
    large.SetScale(Vec2(scale));
    small.SetScale(Vec2(scale));
    Step();
    painter.PaintFrame(Engine::Get().GetWorld().Top());
  };
  frame(1);
  device.drawnAsMade = 0;
  for (int i = 1; i <= 20; ++i) frame(1 - 0.7F * static_cast<float>(i) / 20);
  // Each crosses a few rungs on the way down, and neither pushes out the other's raster.
  EXPECT_LE(device.drawnAsMade, 8);
  // The large one's first raster, of 400 by 200 pixels, is gone, though the budget has room for it.
  EXPECT_LT(painter.Pictures().Bytes(), 400 * 200 * sizeof(Rgba));
}

TEST_F(PainterTest, APanOverMoreThanTheBudgetHoldsStillRasterisesWhatItBringsInAhead) {
  MeasuringGraphics device;
  Painter painter(device);
  // Tiles of 180 by 180 pixels with a smaller picture on each, 15 of each on screen at once and more within reach:
  // more than the budget of four screens' pixels holds, as the home at its nearest zoom is.
  SceneObject& plane = Spawn("{size: [5760, 4320]}");
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 8; ++column) {
      // Each tile and decoration has a file of its own, so no raster can serve two of them. A pair
      // takes 180 * 180 + 150 * 150 = 54,900 pixels, and four screens hold 921,600, so 17 pairs
      // are already too many.
      for (const char* layer : {"Tile", "Deco"}) {
        const std::string name = fmt::format("{}{}_{}", layer, column, row);
        WriteContent(name + ".svg", R"(<svg width="720" height="720"><path d="M0 0H720V720H0Z" fill="#F00"/></svg>)");
        Spawn(fmt::format("{{size: {}, anchor: top-left, at: [{}, {}], Image: {{sprite: {}}}}}",
                          layer[0] == 'T' ? 720 : 600, column * 720 + 360, -row * 720 - 360, name),
              &plane);
      }
    }
  }
  const auto frame = [&](float x) {
    plane.SetPosition({x, 0});
    Step();
    painter.PaintFrame(Engine::Get().GetWorld().Top());
  };
  frame(1800);
  device.drawnAsMade = 0;
  // The plane moves 120 units, or 30 pixels, to the left in each frame.
  for (int i = 1; i <= 30; ++i) frame(1800 - 120.0F * static_cast<float>(i));
  EXPECT_EQ(device.drawnAsMade, 0);
}

TEST_F(PainterTest, ALargePictureShowsNoSeamsBetweenItsBands) {
  // The gradient would jump if a band restarted it, and the slanted black edges would break if a
  // band were shifted.
  const std::string shapes =
      "<linearGradient id='sky' x2='0%' y2='100%'><stop stop-color='#F00'/><stop offset='1' stop-color='#00F'/>"
      "</linearGradient><path d='M0 0H1440V2560H0Z' fill='url(#sky)'/><path d='M0 0L1600 2560H800Z'/></svg>";
  // Only a picture with a view box is cut. The slopes are such as the rasteriser follows without drifting.
  WriteContent("Whole.svg", R"(<svg width="1440" height="2560">)" + shapes);
  WriteContent("Cut.svg", R"(<svg width="1440" height="2560" viewBox="0 0 1440 2560">)" + shapes);
  Spawn("Image: {sprite: Whole}");
  const Bitmap whole = host->Capture();
  Spawn("Image: {sprite: Cut}");
  // Compares pixel by pixel with some tolerance, since the two need not be rasterised identically.
  EXPECT_TRUE(std::ranges::equal(whole.pixels, host->Capture().pixels, [](Rgba a, Rgba b) {
    return glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)) < 48;
  }));
}

TEST_F(PainterTest, WhatCannotBeSeenIsNotRasterisedAndWhatIsHugeIsBounded) {
  Spawn("{size: 400, Image: {sprite: Halves, color: clear}}");
  SceneObject& distant = Spawn("{size: 400, at: [0, 3000], Image: {sprite: Halves}}");
  host->Capture();
  EXPECT_EQ(TextureBytes(), 0);

  // At this scale the whole picture would be 50,000 by 25,000 pixels, so only a bounded amount may
  // be held while the visible part stays right.
  distant.SetScale(Vec2(500));
  EXPECT_EQ(ColorAt(host->Capture(), {400, 0}), 'b');
  EXPECT_LE(TextureBytes(), 20'000'000);
  // Half a turn swaps the sides, so the point right of the middle now shows red.
  distant.SetRotation(180);
  EXPECT_EQ(ColorAt(host->Capture(), {400, 0}), 'r');
}

TEST_F(PainterTest, TheAlphaThresholdFollowsThePictureAsItIsShown) {
  SceneObject& object = Spawn("{size: 400, scale: [-1, 1], Image: {sprite: Dot, alphaHitThreshold: 0.5}}");
  auto& image = object.Require<Image>();
  const auto hits = [&](Vec2 offset) { return image.IsHitAt(object.Position() + offset); };
  // The disc's middle is 50 of 200 across, which is -100 in the 400 wide picture and 100 once
  // mirrored; its radius is 80.
  EXPECT_TRUE(hits({100, 0}));
  EXPECT_FALSE(hits({-100, 0}));
  // The picture is only 200 high within the square, so 150 above the middle there is nothing to
  // hit.
  EXPECT_FALSE(hits({100, 150}));
  // The border keeps the picture's left 100 at its own size, so the disc now spans 110 to 190 and
  // the point at 80, a hit before, misses.
  image.border = {.left = 100};
  EXPECT_TRUE(hits({150, 0}));
  EXPECT_FALSE(hits({80, 0}));
}

TEST_F(PainterTest, TextSitsWhereItIsAligned) {
  const auto inkOf = [&](std::string_view fields) {
    SceneObject& label =
        Spawn(fmt::format("{{size: [1200, 400], Text: {{text: 우나의 퍼즐, size: 120, {}}}}}", fields));
    const Bitmap shot = host->Capture();
    label.Destroy();
    // Starts inside out, so the first inked pixel sets both corners.
    Rect ink{Vec2(1e4F), Vec2(-1e4F)};
    for (int y = 0; y < shot.size.y; ++y) {
      for (int x = 0; x < shot.size.x; ++x) {
        // The pixel's lower left corner in units from the middle; adding 4 gives its upper right
        // one.
        const Vec2 at = Vec2(x - 180, 319 - y) * 4.0F;
        if (shot.At(x, y).g < 200) ink = {glm::min(ink.min, at), glm::max(ink.max, at + 4.0F)};
      }
    }
    return ink;
  };
  const Rect centred = inkOf("");
  EXPECT_LE(glm::length(centred.Center()), 6);
  const Rect topLeft = inkOf("align: top-left");
  // The label's corner lies at {-600, 200}, and the ink keeps a little clear of it.
  EXPECT_NEAR(topLeft.min.x, -595, 8);
  EXPECT_NEAR(topLeft.max.y, 185, 12);
  // An outline of 12 adds to the top and to the bottom, so 24 in all, give or take a pixel.
  EXPECT_NEAR(inkOf("outline: black, outlineWidth: 12").Size().y, centred.Size().y + 24, 4);
}

TEST_F(PainterTest, AnObjectShowsOneGraphic) {
  EXPECT_THAT(LoadError("{Image: {}, Text: {}}"), ::testing::HasSubstr("one Image or Text"));
}

}  // namespace
}  // namespace oona
