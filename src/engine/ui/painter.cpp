/*
 * Walks the object tree and gathers clipped, coloured triangles in pixels, then draws them in
 * batches by texture. PaintFrame resets the state, pushes the screen as the first mask and
 * descends through Paint, whose graphics call back into Draw. toPixels, tint, clip, visible and
 * near describe the object being painted, so Paint sets the first two anew for each object and
 * restores the rest after a mask. The vertices and batches outlive the frame, which lets
 * PaintAgain draw them once more.
 */
#include "engine/ui/painter.h"

#include <array>
#include <glm/common.hpp>

#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace oona {
namespace {

// Half a step of 8-bit alpha; anything fainter would round to nothing.
constexpr float kInvisible = 0.5F / 255;
/// How much of the frame, on each side, is near enough to be rasterised before it comes into view. Scenes that
/// switch off what is out of view keep it on that far beyond the screen.
constexpr float kNearShare = 0.25F;

/// Counter-clockwise from `min`.
std::array<Vec2, 4> CornersOf(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

Color Tinted(Color color, Color tint) {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

/// Takes off rounding errors, so that what was snapped to a pixel lands on it.
Vec2 Tidied(Vec2 pixels) { return glm::round(pixels * 64.0F) / 64.0F; }

/// Cuts a convex polygon, whose vertices `placeOf` takes into the half-plane's space.
template <class PlaceOf>
void Cut(std::vector<Vertex>& polygon, std::vector<Vertex>& scratch, const HalfPlane& plane, PlaceOf placeOf) {
  const auto depthOf = [&](const Vertex& v) { return glm::dot(placeOf(v.position) - plane.point, plane.inward); };
  // Most often nothing is cut, and the polygon stays as it is. An empty one passes here too.
  if (std::ranges::all_of(polygon, [&](const Vertex& v) { return depthOf(v) >= 0; })) return;
  scratch.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = depthOf(from);
    const float toDepth = depthOf(to);
    if (fromDepth >= 0) scratch.push_back(from);
    // Only an edge whose ends lie strictly on opposite sides gets a new vertex. An end on the line
    // itself was or will be kept as it is, and the division below cannot be by zero.
    if (fromDepth * toDepth >= 0) continue;
    // Depths of 3 and -1 give 0.75, so the cut lies three quarters of the way along. Only the
    // ratio counts, so `inward` need not have unit length.
    const float t = fromDepth / (fromDepth - toDepth);
    scratch.push_back({Tidied(Lerp(from.position, to.position, t)), Tidied(Lerp(from.texel, to.texel, t)),
                       Lerp(from.color, to.color, t)});
  }
  polygon.swap(scratch);
}

}  // namespace

void Painter::PaintFrame(const SceneObject& top) {
  const Vec2 frame = graphics.BeginFrame();
  // Not before: the last frame may be drawn again, and that needs its glyphs.
  glyphs.Evict();
  batches.clear();
  vertices.clear();
  paintedSize = frame;
  pictures.BeginFrame(frame);
  toPixels = {};
  visible = {{0, 0}, frame};
  // A frame 1920 wide gets a margin of 480 on the left and on the right.
  margin = frame * kNearShare;
  near = {-margin, frame + margin};
  clip.clear();
  // The screen is a mask like any other, which is why toPixels had to be reset first: its
  // rectangle is in pixels already.
  PushMask(visible);
  PaintChildren(top, {.worldToPixels = Affine::From({0, 0}, 0, frame / top.Size())});
  // Has to come before the drawing, since it writes the finished rasters into the textures that
  // the batches use.
  pictures.Finish();
  DrawBatches(vertices);
}

// Its textures are still there: the caches let go of nothing but while a frame is painted.
void Painter::PaintAgain() {
  const Vec2 frame = graphics.BeginFrame();
  if (frame == paintedSize) return DrawBatches(vertices);
  // Needs an earlier frame, as it divides by paintedSize. A frame of 800 by 600 shown at 1600 by
  // 900 is scaled by 1.5 and starts 200 pixels from the left.
  const float scale = std::min(frame.x / paintedSize.x, frame.y / paintedSize.y);
  const Vec2 corner = glm::floor((frame - paintedSize * scale) / 2.0F);
  // Scales a copy, so that repeated calls start from the painted vertices. Their number is
  // unchanged, so the batches still fit.
  std::vector<Vertex> fitted(vertices);
  for (Vertex& vertex : fitted) vertex.position = corner + vertex.position * scale;
  DrawBatches(fitted);
}

Vec2 Painter::Snap(Vec2 point) const {
  // Tidied comes first so that a value just short of a half, such as 10.499, becomes 10.5 and
  // rounds up to 11 like its neighbours.
  return IsUpright() ? toPixels.Unapply(glm::floor(Tidied(toPixels.Apply(point)) + 0.5F)) : point;
}

void Painter::Draw(const Quad& quad, std::span<const HalfPlane> within) {
  const Color color = Tinted(quad.color.WithAlpha(Clamp01(quad.color.a)), tint);
  if (color.a < kInvisible || quad.rect.Size().x <= 0 || quad.rect.Size().y <= 0 || !IsVisible(quad.rect)) return;
  // Opened before the vertices are added, so `first` marks where they begin. If the quad is then
  // cut away entirely, the batch may stay empty.
  if (batches.empty() || batches.back().texture != quad.texture) batches.push_back({quad.texture, vertices.size()});

  const auto places = CornersOf(quad.rect.min, quad.rect.max);
  const auto texels = CornersOf(quad.texelMin, quad.texelMax);
  std::array<Vertex, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = {Tidied(toPixels.Apply(places[i])), texels[i], color};
  AddPolygon(corners, within);
  if (quad.hasSoftEdge && !IsUpright()) AddSoftEdge(corners, within);
}

void Painter::Look::Add(const SceneObject& object) {
  if (const CanvasGroup* group = object.ui.group; group && group->IsEnabled()) tint.a *= Clamp01(group->alpha);
  const Control* control = object.ui.control;
  if (!control || !control->IsEnabled()) return;
  if (!control->interactable) tint = Tinted(tint, control->lockedTint);
  if (const float scale = control->LookScale(); scale != 1) {
    // Scales about the object's centre: with the centre at 100 and a scale of 0.9, the offset is
    // 10 and 100 maps to 10 + 90, itself.
    worldToPixels = worldToPixels * Affine::From(object.WorldBounds().Center() * (1 - scale), 0, Vec2(scale));
  }
}

void Painter::Paint(const SceneObject& object, Look look) {
  if (!object.IsActive() || object.IsDoomed()) return;
  look.Add(object);
  tint = look.tint;
  toPixels = look.worldToPixels * object.ToWorld();
  // The faded tint is passed down, so the children are skipped as well. The graphic's own alpha is
  // not, so an invisible graphic still has its children painted.
  if (tint.a < kInvisible || !toPixels.IsInvertible()) return;

  if (Graphic* graphic = object.ui.graphic; graphic && graphic->IsEnabled() && graphic->color.a >= kInvisible) {
    graphic->Guard([&] { graphic->Paint(*this); });
  }
  if (const Mask* mask = object.ui.mask; !mask || !mask->IsEnabled()) return PaintChildren(object, look);
  if (!IsVisible(object.LocalRect())) return;

  const Rect outerVisible = visible;
  const Rect outerNear = near;
  const size_t outerEdges = clip.size();
  // Must precede the children, who overwrite toPixels with their own.
  PushMask(object.LocalRect());
  PaintChildren(object, look);
  visible = outerVisible;
  near = outerNear;
  // Masks only append to clip, so cutting it back to the old length restores it.
  clip.resize(outerEdges);
}

void Painter::PaintChildren(const SceneObject& object, const Look& look) {
  for (const SceneObject* child : object.Children()) Paint(*child, look);
}

void Painter::PushMask(const Rect& rect) {
  const Vec2 min = Tidied(toPixels.Apply(Snap(rect.min)));
  const Vec2 max = Tidied(toPixels.Apply(Snap(rect.max)));
  const float sign = toPixels.Determinant() > 0 ? 1 : -1;
  // Perpendiculars to the object's axes, so the edges follow a turned mask. The sign keeps them
  // pointing inwards when the object is mirrored.
  const Vec2 rightwards = Vec2(toPixels.yAxis.y, -toPixels.yAxis.x) * sign;
  const Vec2 upwards = Vec2(-toPixels.xAxis.y, toPixels.xAxis.x) * sign;
  clip.insert(clip.end(), {{min, rightwards}, {min, upwards}, {max, -rightwards}, {max, -upwards}});
  const Rect bounds = toPixels.Bounds(rect);
  // For a turned mask this box is larger than what shows. It serves only to skip things early; the
  // exact cut is left to clip.
  visible = {glm::max(visible.min, bounds.min), glm::min(visible.max, bounds.max)};
  near = {glm::max(near.min, bounds.min - margin), glm::min(near.max, bounds.max + margin)};
}

// Half turns and mirrored objects count as upright too, quarter turns do not.
bool Painter::IsUpright() const { return std::abs(toPixels.xAxis.y) + std::abs(toPixels.yAxis.x) < 1e-6F; }

void Painter::AddSoftEdge(std::span<const Vertex, 4> corners, std::span<const HalfPlane> within) {
  const auto outwards = CornersOf(Vec2(-1), Vec2(1));
  const auto faded = [&](size_t i) {
    // Dividing by PixelsPerUnit makes the shift one pixel along each axis, whatever the object's
    // scale.
    const Vec2 shift = toPixels.ApplyToVector(outwards[i] / PixelsPerUnit());
    return Vertex{corners[i].position + shift, corners[i].texel, corners[i].color.WithAlpha(0)};
  };
  for (size_t i = 0; i < corners.size(); ++i) {
    const size_t next = (i + 1) % corners.size();
    AddPolygon(std::array{corners[i], faded(i), faded(next), corners[next]}, within);
  }
}

void Painter::AddPolygon(std::span<const Vertex, 4> corners, std::span<const HalfPlane> within) {
  polygon.assign(corners.begin(), corners.end());
  // These planes are in the object's space, so the vertices are taken back into it; those of clip
  // are in pixels already.
  for (const HalfPlane& plane : within) Cut(polygon, scratch, plane, [&](Vec2 p) { return toPixels.Unapply(p); });
  for (const HalfPlane& plane : clip) Cut(polygon, scratch, plane, [](Vec2 p) { return p; });
  // A fan around the first vertex, which works because the polygon stays convex. Five vertices
  // give three triangles; fewer than three give none.
  for (size_t i = 2; i < polygon.size(); ++i) vertices.insert(vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

void Painter::DrawBatches(std::span<const Vertex> from) {
  for (size_t i = 0; i < batches.size(); ++i) {
    const auto [texture, first] = batches[i];
    // The last batch runs to the end of `from`, which must therefore hold as many vertices as were
    // painted.
    const size_t end = i + 1 < batches.size() ? batches[i + 1].first : from.size();
    if (end > first) graphics.DrawTriangles(texture, from.subspan(first, end - first));
  }
}

}  // namespace oona
