#pragma once

#include <span>
#include <vector>

#include "engine/ui/glyph_cache.h"
#include "engine/ui/picture_cache.h"

namespace oona {

class SceneObject;

/// Everything on the side of a line that `inward` points to.
struct HalfPlane {
  Vec2 point;
  Vec2 inward;
};

/// A rectangle of a texture, or of plain colour, in the space of the object being painted.
struct Quad {
  Rect rect;
  Color color;
  const Texture* texture = nullptr;
  /// The texels at `rect.min` and at `rect.max`.
  Vec2 texelMin{0, 0};
  Vec2 texelMax{0, 0};
  /// Smooths the outline when it is turned. Not for quads that lie edge to edge.
  bool hasSoftEdge = false;
};

/// Draws the tree in order. Masks and fills cut the geometry itself, so they may be turned and do not
/// break a batch.
class Painter {
 public:
  explicit Painter(Graphics& graphics) : graphics(graphics), pictures(graphics), glyphs(graphics) {}

  void PaintFrame(const SceneObject& top);
  /// Draws the last frame painted again, as it was, scaled to fit the frame as it is now.
  void PaintAgain();
  bool HasPainted() const { return paintedSize.x > 0; }

  PictureCache& Pictures() { return pictures; }
  GlyphCache& Glyphs() { return glyphs; }

  // For the graphic that is being painted, in its object's own space.

  Vec2 PixelsPerUnit() const { return {glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)}; }
  bool IsVisible(const Rect& rect) const { return toPixels.Bounds(rect).Overlaps(visible); }
  /// Whether a little scrolling could bring it into view.
  bool IsNear(const Rect& rect) const { return toPixels.Bounds(rect).Overlaps(near); }
  /// The nearest corner between pixels; the point itself when the object is turned.
  Vec2 Snap(Vec2 point) const;
  /// Draws the part of the quad that lies within all the half-planes.
  void Draw(const Quad& quad, std::span<const HalfPlane> within = {});

 private:
  /// What an object passes down to its children.
  struct Look {
    Affine worldToPixels;
    Color tint;

    /// Takes in the fade of the object's canvas group, and how its control is pressed or locked.
    void Add(const SceneObject& object);
  };

  /// The vertices from `first` up to the next batch.
  struct Batch {
    const Texture* texture;
    size_t first;
  };

  void Paint(const SceneObject& object, Look look);
  void PaintChildren(const SceneObject& object, const Look& look);
  void PushMask(const Rect& rect);
  bool IsUpright() const;
  void AddSoftEdge(std::span<const Vertex, 4> corners, std::span<const HalfPlane> within);
  void AddPolygon(std::span<const Vertex, 4> corners, std::span<const HalfPlane> within);
  void DrawBatches(std::span<const Vertex> from);

  Graphics& graphics;
  PictureCache pictures;
  GlyphCache glyphs;

  Affine toPixels;
  Color tint;
  /// The screen's and the masks' edges and a box around what they leave, in pixels.
  std::vector<HalfPlane> clip;
  Rect visible;
  /// The same box with a margin around it.
  Rect near;
  Vec2 margin;

  /// The whole frame is gathered first, while the pictures that it lacks are rasterised, and kept until the next.
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  Vec2 paintedSize{0, 0};
  /// Kept for their capacity.
  std::vector<Vertex> polygon;
  std::vector<Vertex> scratch;
};

}  // namespace oona
