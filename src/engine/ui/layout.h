#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace oona {

/// The sides of an object that take the size of what it holds.
enum class Fit { None, Width, Height, Both };

constexpr auto NamesOf(Fit) { return std::array{"None", "Width", "Height", "Both"}; }

/// Sizes or arranges an object late in every step. An object has at most one.
class Layout : public Component {
 public:
  static void Describe(Type<Layout>& type);

  /// Brings every live layout up to date, for code that cannot wait for the end of the step.
  static void RefreshAll();

  Fit fit = Fit::None;
  Insets padding;

 protected:
  virtual void Refresh() = 0;
  /// Refreshes the layout of `object`, if it has one.
  static void RefreshLayoutOf(const SceneObject& object);

  Vec2 PaddingSize() const;
  /// Sizes the sides that `fit` names to hold `contentSize` and the padding.
  void FitAround(Vec2 contentSize) const;

 private:
  void OnEnable() final;
};

/// Sizes an object to its own picture or text. With `Fit::Height` a text wraps at the object's width.
class FitContent final : public Layout {
 public:
  FitContent() { fit = Fit::Both; }
  static void Describe(Type<FitContent>& type);

 private:
  void Refresh() override;
};

/// Places the active children of its object. A child is moved only when its place changes, so clips
/// and code may move it in between.
class LayoutGroup : public Layout {
 public:
  enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  static void Describe(Type<LayoutGroup>& type);

  Vec2 spacing{0, 0};
  Align align = Align::Center;

 protected:
  /// A child's place, measured right and down from the top left corner of the block of all children.
  struct Slot {
    SceneObject* child = nullptr;
    Vec2 corner{0, 0};
  };

  /// Sizes the children, fills in their corners and returns the size of the block.
  virtual Vec2 Arrange(std::vector<Slot>& slots) const = 0;
  /// `Arrange` for a single line along `axis`.
  Vec2 ArrangeInLine(std::vector<Slot>& slots, int axis, bool stretch) const;

  Vec2 InnerSize() const { return Object().Size() - PaddingSize(); }
  /// How much of the spare room goes to the left of the children, and above them.
  Vec2 Alignment() const;

 private:
  struct Placed {
    Ref<SceneObject> child;
    Vec2 position{0, 0};
  };

  void Refresh() final;
  void CollectSlots();

  /// Children that are left alone, such as a backdrop.
  std::vector<Ref<SceneObject>> ignore;

  std::vector<Slot> slots;
  std::vector<Placed> placed;
};

constexpr auto NamesOf(LayoutGroup::Align) {
  return std::array{"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"};
}

/// Children from left to right.
class RowLayout final : public LayoutGroup {
 public:
  static void Describe(Type<RowLayout>& type);

  /// Makes each child as high as the row.
  bool stretch = false;

 private:
  Vec2 Arrange(std::vector<Slot>& slots) const override { return ArrangeInLine(slots, 0, stretch); }
};

/// Children from top to bottom.
class ColumnLayout final : public LayoutGroup {
 public:
  static void Describe(Type<ColumnLayout>& type);

  /// Makes each child as wide as the column.
  bool stretch = false;

 private:
  Vec2 Arrange(std::vector<Slot>& slots) const override { return ArrangeInLine(slots, 1, stretch); }
};

/// Children of one size, row after row.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  Vec2 cellSize{100, 100};
  /// 0 is as many as fit.
  int columns = 0;

 private:
  Vec2 Arrange(std::vector<Slot>& slots) const override;
};

}  // namespace oona
