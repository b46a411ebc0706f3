#include "host/common/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <glm/common.hpp>
#include <stdexcept>
#include <unordered_map>

#include "engine/resources/resources.h"
#include "engine/scene/screen.h"
#include "host/common/sdl_surface.h"

namespace oona {
namespace {

constexpr SDL_Color kBars{0x2B, 0x1F, 0x26, 255};

class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, Pixels size, SDL_ScaleMode filter)
      : handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
               SDL_DestroyTexture),
        size(size) {
    if (!handle) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), filter);
  }

  /// In bands, which spares a second copy of a backdrop. ARGB is what every renderer takes as it is.
  void Write(Pixels at, const Bitmap& part) override {
    constexpr int kBandHeight = 128;
    const int pitch = part.size.x * static_cast<int>(sizeof(Rgba));
    std::vector<uint32_t> band(static_cast<size_t>(part.size.x) * kBandHeight);
    for (int y = 0; y < part.size.y; y += kBandHeight) {
      const SDL_Rect rect{at.x, at.y + y, part.size.x, std::min(kBandHeight, part.size.y - y)};
      SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGBA32, &part.pixels[static_cast<size_t>(y) * rect.w], pitch,
                        SDL_PIXELFORMAT_ARGB8888, band.data(), pitch);
      SDL_UpdateTexture(handle.get(), &rect, band.data(), pitch);
    }
  }

  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle;
  Vec2 size;
};

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); }

/// The software renderer reads past a texture for a triangle that lies wholly on its far edge.
void KeepInsideTexture(std::span<SDL_Vertex> vertices, Vec2 textureSize) {
  for (size_t first = 0; first < vertices.size(); first += 3) {
    const auto triangle = vertices.subspan(first, 3);
    for (const auto& [axis, length] :
         {std::pair(&SDL_FPoint::x, textureSize.x), std::pair(&SDL_FPoint::y, textureSize.y)}) {
      const auto isOnEdge = [axis = axis](const SDL_Vertex& vertex) { return vertex.tex_coord.*axis >= 1; };
      if (!std::ranges::all_of(triangle, isOnEdge)) continue;
      for (SDL_Vertex& vertex : triangle) vertex.tex_coord.*axis = 1 - 0.5F / length;
    }
  }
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
}

Rect SdlGraphics::Viewport(Vec2 window) {
  const Vec2 screen = Screen::Size();
  const Vec2 size = glm::max(glm::round(screen * std::min(window.x / screen.x, window.y / screen.y)), 1.0F);
  const Vec2 min = glm::floor((window - size) / 2.0F);
  return {min, min + size};
}

Bitmap SdlGraphics::RasterizeSvg(std::string_view svg, Vec2 nativeSize, Pixels size) {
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
  Pixels output(0);
  SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
  const Rect viewport = Viewport(output / samplesPerPixel);
  frameCorner = {viewport.min.x, static_cast<float>(output.y / samplesPerPixel) - viewport.min.y};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer);
  return viewport.Size();
}

std::unique_ptr<Texture> SdlGraphics::Upload(const Bitmap& bitmap) {
  // Averaging the samples is filter enough.
  auto texture = std::make_unique<SdlTexture>(renderer, bitmap.size,
                                              samplesPerPixel > 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  texture->Write({0, 0}, bitmap);
  return texture;
}

void SdlGraphics::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) {
  // The software renderer truncates, and must not fall short of a whole texel.
  constexpr float kNudge = 1.0F / 256;
  const auto* own = static_cast<const SdlTexture*>(texture);
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const auto& [position, texel, color] : vertices) {
    const Vec2 place = (frameCorner + Vec2(position.x, -position.y)) * static_cast<float>(samplesPerPixel);
    const Vec2 uv = own ? glm::clamp((texel + kNudge) / own->size, 0.0F, 1.0F) : Vec2(0);
    converted.push_back(
        {{place.x, place.y}, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, {uv.x, uv.y}});
  }
  if (own) KeepInsideTexture(converted, own->size);
  SDL_RenderGeometry(renderer, own ? own->handle.get() : nullptr, converted.data(), static_cast<int>(converted.size()),
                     nullptr, 0);
}

SdlGraphics::Font& SdlGraphics::FontFor(bool isBold) {
  std::unique_ptr<Font>& font = isBold ? bold : regular;
  if (!font) font = std::make_unique<Font>(isBold ? "Fonts/NanumSquareRoundB.ttf" : "Fonts/NanumSquareRoundR.ttf");
  return *font;
}

}  // namespace oona
