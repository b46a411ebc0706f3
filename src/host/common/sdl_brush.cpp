/*
 * Draws textured triangles through SDL, either directly or in a way that suits its software
 * renderer. Draw converts vertices and submits them in one call. DrawInSoftware takes upright
 * rectangles out as plain copies with TryCopy, and sends the remaining triangles through
 * DrawSplit, which quarters large ones, adjusts their texels and hands them to Draw one by one.
 */
#include "host/common/sdl_brush.h"

#include <array>
#include <glm/common.hpp>
#include <vector>

namespace oona {
namespace {

using Triangle = std::array<Vertex, 3>;

SDL_Color ToSdl(Color color) {
  // Clamped first, because a channel of 1.2 would give 306, too much for a byte.
  const auto toByte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

// Needs at least one vertex. The member pointer selects positions or texels.
Rect BoundsOf(std::span<const Vertex> vertices, Vec2 Vertex::*member) {
  Rect bounds{vertices[0].*member, vertices[0].*member};
  for (const Vertex& v : vertices) bounds = {glm::min(bounds.min, v.*member), glm::max(bounds.max, v.*member)};
  return bounds;
}

SDL_Rect ToSdl(const Rect& rect) {
  const Pixels min = glm::round(rect.min);
  // The edges are rounded, not the size, so neighbours meet without a gap: 10.4 to 20.6 becomes 10
  // to 21. A thin rectangle keeps at least one pixel.
  const Pixels size = glm::max(Pixels(glm::round(rect.max)) - min, 1);
  return {min.x, min.y, size.x, size.y};
}

/// Copies a rectangle, if the two triangles are one that is neither turned nor mirrored.
bool TryCopy(const SdlBrush& brush, std::span<const Vertex> pair) {
  const Rect place = BoundsOf(pair, &Vertex::position);
  const Rect texels = BoundsOf(pair, &Vertex::texel);
  const auto isCorner = [&](const Vertex& v) {
    // Tells for each axis which side of the centre the vertex is on. The texel must lie on the
    // same side of its own bounds, which rules out turned and mirrored pictures.
    const Vec2 side = glm::step(place.Center(), v.position);
    return v.position == glm::mix(place.min, place.max, side) && v.texel == glm::mix(texels.min, texels.max, side) &&
           v.color == pair[0].color;
  };
  // The two triangles must share the edge between vertices 0 and 2.
  if (pair[0].position != pair[3].position || pair[2].position != pair[4].position ||
      !std::ranges::all_of(pair, isCorner)) {
    return false;
  }
  const SDL_Color color = ToSdl(pair[0].color);
  const SDL_Rect from = ToSdl(texels);
  const SDL_Rect to = ToSdl(place);
  // Both settings stay on the texture, so they are set for every copy, even a white one.
  SDL_SetTextureColorMod(brush.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(brush.texture, color.a);
  SDL_RenderCopy(brush.renderer, brush.texture, &from, &to);
  return true;
}

/// How often the triangles must be quartered for area times texel to stay within the renderer's 32 bits.
int SplitsNeeded(std::span<const Vertex> vertices, Vec2 textureSize) {
  float product = 0;
  for (size_t i = 0; i < vertices.size(); i += 3) {
    const Affine sides{vertices[i + 1].position - vertices[i].position,
                       vertices[i + 2].position - vertices[i].position};
    // The determinant is twice the triangle's area.
    product = std::max(product, std::abs(sides.Determinant()) * std::max({textureSize.x, textureSize.y, 256.0F}));
  }
  constexpr float kLimit = 4e8F;
  // Each split quarters the area, hence half the binary logarithm. A product of 2.048e9 is 5.12
  // times the limit, which gives 1.18 and so 2 splits.
  return product <= kLimit ? 0 : static_cast<int>(std::ceil(std::log2(product / kLimit) / 2));
}

Vertex Between(const Vertex& a, const Vertex& b) {
  return {(a.position + b.position) / 2.0F, (a.texel + b.texel) / 2.0F, (a.color + b.color) * 0.5F};
}

/// One at a time, because the renderer takes a quarter-turned pair for an upright rectangle.
void DrawSplit(const SdlBrush& brush, Triangle triangle, int splits) {
  if (splits > 0) {
    const auto [a, b, c] = triangle;
    const Vertex ab = Between(a, b);
    const Vertex bc = Between(b, c);
    const Vertex ca = Between(c, a);
    // Three corners and the middle, sharing their midpoints so that no gap opens. Two splits make
    // 16 triangles.
    for (const Triangle& part : {Triangle{a, ab, ca}, Triangle{ab, b, bc}, Triangle{ca, bc, c}, Triangle{ab, bc, ca}}) {
      DrawSplit(brush, part, splits - 1);
    }
    return;
  }
  // The renderer truncates texels and takes one off the highest, which would stretch the picture.
  for (Vertex& vertex : triangle) vertex.texel = glm::round(vertex.texel);
  const Rect texels = BoundsOf(triangle, &Vertex::texel);
  // Texels from 10 to 20 become 10.25 and 21.25. Where they do not vary along an axis, the sign is
  // 0 and no whole texel is added.
  for (Vertex& vertex : triangle)
    vertex.texel += glm::step(texels.max, vertex.texel) * glm::sign(texels.Size()) + 0.25F;
  brush.Draw(triangle);
}

}  // namespace

void SdlBrush::Draw(std::span<const Vertex> vertices) const {
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const auto& [position, texel, color] : vertices) {
    // The clamp catches the texels that DrawSplit pushes past the texture's edge.
    const Vec2 uv = glm::clamp(texel / textureSize, 0.0F, 1.0F);
    converted.push_back({{position.x, position.y}, ToSdl(color), {uv.x, uv.y}});
  }
  SDL_RenderGeometry(renderer, texture, converted.data(), static_cast<int>(converted.size()), nullptr, 0);
}

void SdlBrush::DrawInSoftware(std::span<const Vertex> vertices) const {
  const int splits = SplitsNeeded(vertices, textureSize);
  while (!vertices.empty()) {
    // Stepping by one triangle after a failed copy lets a rectangle be found behind a single
    // triangle. The number of vertices must be a multiple of three.
    const bool isCopied = vertices.size() >= 6 && TryCopy(*this, vertices.first(6));
    if (!isCopied) DrawSplit(*this, {vertices[0], vertices[1], vertices[2]}, splits);
    vertices = vertices.subspan(isCopied ? 6 : 3);
  }
}

}  // namespace oona
