#pragma once

#include <array>

#include "engine/ui/graphic.h"
#include "engine/ui/size_watch.h"

namespace oona {

/// How a picture goes into a rectangle of another shape.
enum class Fit { Contain, Stretch, Cover };
constexpr auto NamesOf(Fit) { return std::array{"contain", "stretch", "cover"}; }

enum class FillMethod { Horizontal, Vertical, Radial };
constexpr auto NamesOf(FillMethod) { return std::array{"horizontal", "vertical", "radial"}; }

/// The usual origin is the left of a horizontal fill, the bottom of a vertical and the top of a radial one.
enum class FillOrigin { Usual, Left, Right, Bottom, Top };
constexpr auto NamesOf(FillOrigin) { return std::array{"usual", "left", "right", "bottom", "top"}; }

/// A picture tinted by `color`, or without one a rectangle of that colour.
class Image final : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  /// Gives the object the size that its picture was drawn at.
  void SetNativeSize();

  bool IsHitAt(Vec2 point) const override;
  Vec2 PreferredSize(float /*maxWidth*/ = kAnyWidth) const override { return sprite.NativeSize(); }
  void Paint(Painter& painter) override;

  Sprite sprite;
  Fit fit = Fit::Contain;
  /// Nine-slice: these margins of the picture keep their size and the rest stretches, whatever `fit` says.
  Insets border;

  /// The share that is shown, from 0 to 1.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Usual;
  bool fillClockwise = true;

  /// The pointer passes through wherever the picture is more transparent than this.
  float alphaHitThreshold = 0;

 private:
  SizeWatch sizeWatch;
};

}  // namespace oona
