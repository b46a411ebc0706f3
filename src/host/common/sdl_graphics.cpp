#include "host/common/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/resources/resources.h"
#include "engine/scene/screen.h"
#include "host/common/sdl_brush.h"
#include "host/common/sdl_surface.h"

namespace oona {

/// Made at once where there is a renderer. Otherwise it is made when it is first drawn, and keeps what it is
/// given until then, ready to be handed over.
class SdlTexture {
 public:
  explicit SdlTexture(Pixels size) : size(size) {}

  bool IsMade() const { return handle != nullptr; }

  /// With room for `margin` more texels each way than its bitmap.
  void Make(SDL_Renderer* renderer, int margin, SDL_ScaleMode filter) {
    handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x + margin,
                                   size.y + margin));
    if (!handle) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), filter);
    textureSize = size + margin;
    for (const Part& part : std::exchange(waiting, {})) Upload(part);
  }

  /// In bands, which spares a second copy of a backdrop.
  void Write(Pixels at, const Bitmap& bitmap) {
    constexpr int kBandHeight = 128;
    for (int y = 0; y < bitmap.size.y; y += kBandHeight) {
      Part part{{at.x, at.y + y, bitmap.size.x, std::min(kBandHeight, bitmap.size.y - y)}, {}};
      part.pixels = Argb(bitmap, y, part.rect.h);
      IsMade() ? Upload(part) : waiting.push_back(std::move(part));
    }
  }

  SDL_Texture* Handle() const { return handle.get(); }
  Vec2 TextureSize() const { return textureSize; }

 private:
  struct Part {
    SDL_Rect rect;
    std::vector<uint32_t> pixels;
  };

  void Upload(const Part& part) {
    SDL_UpdateTexture(handle.get(), &part.rect, part.pixels.data(), part.rect.w * static_cast<int>(sizeof(uint32_t)));
  }

  /// What every renderer takes as it is.
  static std::vector<uint32_t> Argb(const Bitmap& bitmap, int top, int rows) {
    const int pitch = bitmap.size.x * static_cast<int>(sizeof(Rgba));
    std::vector<uint32_t> pixels(static_cast<size_t>(bitmap.size.x) * rows);
    SDL_ConvertPixels(bitmap.size.x, rows, SDL_PIXELFORMAT_RGBA32,
                      &bitmap.pixels[static_cast<size_t>(top) * bitmap.size.x], pitch, SDL_PIXELFORMAT_ARGB8888,
                      pixels.data(), pitch);
    return pixels;
  }

  Pixels size;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle{nullptr, SDL_DestroyTexture};
  Vec2 textureSize{0, 0};
  /// Converted already, so that the thread that paints ahead does that too.
  std::vector<Part> waiting;
};

namespace {

/// What the engine holds. A frame painted ahead of the renderer holds on to the texture as well, until it is drawn.
class SharedTexture final : public Texture {
 public:
  explicit SharedTexture(Pixels size) : texture(std::make_shared<SdlTexture>(size)) {}

  void Write(Pixels at, const Bitmap& part) override { texture->Write(at, part); }

  std::shared_ptr<SdlTexture> texture;
};

constexpr SDL_Color kBars{0x2B, 0x1F, 0x26, 255};

SDL_RendererInfo InfoOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return info;
}

/// SDL's OpenGL renderer, on its path without shaders, switches texturing off whenever it makes a texture and
/// does not notice: every picture drawn after that comes out plain white, up to the next draw without a texture.
/// Such a draw, of nothing, puts it right.
void MendTexturing(SDL_Renderer* renderer) {
  const std::array<SDL_Vertex, 3> nothing{};
  SDL_RenderGeometry(renderer, nullptr, nothing.data(), nothing.size(), nullptr, 0);
}

/// SDL lists the planar formats only where it draws with shaders.
bool HasShaders(const SDL_RendererInfo& info) {
  const std::span formats(info.texture_formats, info.num_texture_formats);
  return std::ranges::find(formats, SDL_PIXELFORMAT_YV12) != formats.end();
}

/// Mesa's drivers that draw on the processor hold some 50 kB for each change of texture until they have drawn the
/// frame: 15 MB for the home zoomed all the way out, where every tile, piece of furniture and cat is a texture of
/// its own. Having them draw what they have every so many changes keeps that to a few megabytes, and the frames
/// take no longer. A graphics card's driver is left to its own pace.
int WaitEvery(const SDL_RendererInfo& info) {
  constexpr int kChangesPerWait = 128;
  constexpr unsigned kRendererName = 0x1F01;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || !SDL_GL_GetCurrentContext()) return 0;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kRendererName) : nullptr;
  if (!name) return 0;
  const std::string_view driver(name);
  const bool isOnProcessor = driver.find("llvmpipe") != driver.npos || driver.find("softpipe") != driver.npos;
  return isOnProcessor ? kChangesPerWait : 0;
}

}  // namespace

/// One weight, unhinted, so that a text has the same shape at every size.
class SdlGraphics::Font {
 public:
  explicit Font(std::string_view name) {
    const auto file = Resources::Get().FindFile(name);
    TTF_Init();
    font = file ? TTF_OpenFont(file->c_str(), kMeasuringSize) : nullptr;
    if (!font) {
      TTF_Quit();
      throw std::runtime_error(fmt::format("cannot open {}", name));
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  float Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
      SetSize(kMeasuringSize);
      TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    }
    return static_cast<float>(entry->second) / kMeasuringSize;
  }

  GlyphBitmap Rasterize(char32_t character, float pixelsPerEm) {
    SetSize(pixelsPerEm);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    Bitmap line = ToBitmap(SdlSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
    Pixels first = line.size;
    Pixels last(-1);
    for (int y = 0; y < line.size.y; ++y) {
      for (int x = 0; x < line.size.x; ++x) {
        Rgba& pixel = line.At(x, y);
        pixel = {255, 255, 255, pixel.a};
        if (pixel.a == 0) continue;
        first = glm::min(first, {x, y});
        last = glm::max(last, {x, y});
      }
    }
    if (last.x < 0) return {};
    // The line's surface has grown by whatever reaches behind the pen or above the ascent.
    const Pixels pen(std::max(-left, 0), std::max(top, TTF_FontAscent(font)));
    return {line.Cut(first, last - first + 1), {first.x - pen.x, pen.y - first.y}};
  }

 private:
  static constexpr int kMeasuringSize = 1000;

  void SetSize(float pixelsPerEm) {
    // Sizes are whole points, and at this resolution a point is a quarter of a pixel.
    constexpr int kDotsPerInch = 18;
    if (pixelsPerEm == size) return;
    size = pixelsPerEm;
    TTF_SetFontSizeDPI(font, static_cast<int>(std::lround(size * 4)), kDotsPerInch, kDotsPerInch);
  }

  TTF_Font* font;
  float size = kMeasuringSize;
  std::unordered_map<char32_t, int> advances;
};

SdlGraphics::SdlGraphics(SDL_Renderer* renderer) : renderer(renderer) {}

SdlGraphics::~SdlGraphics() = default;

void SdlGraphics::SetRenderer(SDL_Renderer* newRenderer, int samples) {
  renderer = newRenderer;
  samplesPerPixel = samples;
  probed = nullptr;
}

Rect SdlGraphics::Viewport(Vec2 window) {
  const Vec2 screen = Screen::Size();
  const Vec2 size = glm::max(glm::round(screen * std::min(window.x / screen.x, window.y / screen.y)), 1.0F);
  const Vec2 min = glm::floor((window - size) / 2.0F);
  return {min, min + size};
}

Bitmap SdlGraphics::RasterizeSvg(std::string_view svg, Vec2 nativeSize, Pixels size) const {
  const Vec2 scale = Vec2(size) / nativeSize;
  const Pixels side = scale.x >= scale.y ? Pixels(size.x, 0) : Pixels(0, size.y);
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) return {};
  const SdlSurface surface(IMG_LoadSizedSVG_RW(source, side.x, side.y));
  SDL_RWclose(source);
  return ToBitmap(surface);
}

GlyphBitmap SdlGraphics::RasterizeGlyph(char32_t character, bool isBold, float pixelsPerEm) {
  return FontFor(isBold).Rasterize(character, pixelsPerEm);
}

float SdlGraphics::Advance(char32_t character, bool isBold) { return FontFor(isBold).Advance(character); }

Pixels SdlGraphics::BeginFrame() {
  paintedAhead.clear();
  if (!renderer) {
    const Rect viewport = Viewport(expectedOutput / samplesPerPixel);
    frameCorner = {viewport.min.x, static_cast<float>(expectedOutput.y / samplesPerPixel) - viewport.min.y};
    return viewport.Size();
  }
  const SDL_RendererInfo info = InfoOf(renderer);
  isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  isOpenGl = std::string_view(info.name) == "opengl";
  hasShaders = HasShaders(info);
  if (probed != renderer) {
    probed = renderer;
    changesPerWait = WaitEvery(info);
    finish = changesPerWait > 0 ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
  }
  changesLeft = changesPerWait;
  lastTexture = nullptr;
  Pixels output(0);
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
    SDL_QueryTexture(target, nullptr, nullptr, &output.x, &output.y);
  } else {
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
  }
  const Pixels shown = output / samplesPerPixel;
  const Rect viewport = Viewport(shown);
  frameCorner = {viewport.min.x, static_cast<float>(shown.y) - viewport.min.y};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer);
  return viewport.Size();
}

std::unique_ptr<Texture> SdlGraphics::NewTexture(Pixels size) {
  auto texture = std::make_unique<SharedTexture>(size);
  if (renderer) Make(*texture->texture);
  return texture;
}

void SdlGraphics::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) {
  const std::shared_ptr<SdlTexture> own = texture ? static_cast<const SharedTexture*>(texture)->texture : nullptr;
  if (!renderer) {
    paintedAhead.push_back({own, {vertices.begin(), vertices.end()}});
    return;
  }
  Draw(own.get(), vertices);
}

void SdlGraphics::DrawPaintedAhead() {
  const std::vector<Triangles> painted = std::exchange(paintedAhead, {});
  BeginFrame();
  for (const auto& [texture, vertices] : painted) Draw(texture.get(), vertices);
}

void SdlGraphics::Draw(SdlTexture* texture, std::span<const Vertex> vertices) {
  if (texture && !texture->IsMade()) Make(*texture);
  if (finish && texture != lastTexture) {
    lastTexture = texture;
    if (--changesLeft == 0) {
      SDL_RenderFlush(renderer);
      finish();
      changesLeft = changesPerWait;
    }
  }
  std::vector<Vertex> placed(vertices.begin(), vertices.end());
  for (Vertex& vertex : placed) {
    vertex.position = (frameCorner + vertex.position * Vec2(1, -1)) * static_cast<float>(samplesPerPixel);
  }
  const SdlBrush brush{renderer, texture ? texture->Handle() : nullptr, texture ? texture->TextureSize() : Vec2(1)};
  if (isSoftware && texture) return brush.DrawInSoftware(placed);
  brush.Draw(placed);
}

void SdlGraphics::Make(SdlTexture& texture) const {
  if (isSoftware) return texture.Make(renderer, kSoftwareMargin, SDL_ScaleModeNearest);
  // What is queued goes first. On SDL's OpenGL renderer a frame that makes many textures takes megabytes more
  // otherwise, and without shaders the draw that mends texturing must follow the texture at once.
  if (isOpenGl) SDL_RenderFlush(renderer);
  texture.Make(renderer, 0, SDL_ScaleModeLinear);
  if (isOpenGl && !hasShaders) MendTexturing(renderer);
}

SdlGraphics::Font& SdlGraphics::FontFor(bool isBold) {
  std::unique_ptr<Font>& font = isBold ? bold : regular;
  if (!font) font = std::make_unique<Font>(isBold ? "Fonts/NanumSquareRoundB.ttf" : "Fonts/NanumSquareRoundR.ttf");
  return *font;
}

}  // namespace oona
