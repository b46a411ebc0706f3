#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace oona {

/// The sides of an object that take the size of what it holds.
enum class FitSides { None, Width, Height, Both };

constexpr auto NamesOf(FitSides) { return std::array{"none", "width", "height", "both"}; }

/// Sizes or arranges an object late in every step. An object has at most one.
class Layout : public Component {
 public:
  static void Describe(Type<Layout>& type);

  /// Brings every live layout up to date, for code that cannot wait for the end of the step.
  static void RefreshAll();

  FitSides fit = FitSides::None;
  Insets padding;

 protected:
  virtual void Refresh() = 0;
  /// Refreshes the layout of `object`, if it has one.
  static void RefreshLayoutOf(const SceneObject& object);

  bool Fits(int axis) const;
  Vec2 PaddingSize() const;
  /// Sizes the sides that `fit` names to hold `contentSize` and the padding.
  void FitAround(Vec2 contentSize) const;

 private:
  void OnEnable() final;
};

/// Sizes an object to its own picture or text. With `FitSides::Height` a text wraps at the object's width.
class FitContent final : public Layout {
 public:
  FitContent() { fit = FitSides::Both; }
  static void Describe(Type<FitContent>& type);

 private:
  void Refresh() override;
};

/// Places the active children of its object. A child is moved only when its place changes, so clips
/// and code may move it in between.
class LayoutGroup : public Layout {
 public:
  static void Describe(Type<LayoutGroup>& type);

  bool Places(const SceneObject& child) const;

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
  static constexpr Vec2 kTopLeft{0, 1};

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
