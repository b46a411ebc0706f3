/*
 * Sizes objects to their content and arranges the children of groups. RefreshAll starts from the
 * layouts in the engine's roster and leaves out those whose parent group will refresh them. A
 * group collects its slots, lets Arrange size the children and fill in corners, fits itself around
 * the resulting block and then positions the children. Nested layouts are refreshed from within
 * Arrange, so a child has its size before the group measures it.
 */
#include "engine/ui/layout.h"

#include "engine/engine.h"
#include "engine/scene/roster.h"

namespace oona {

void Layout::Describe(Type<Layout>& type) {
  type.Field("fit", &Layout::fit);
  type.Field("padding", &Layout::padding);
}

void Layout::RefreshAll() {
  Engine::Get().GetLayouts().ForEach([](Layout& layout) {
    // A group refreshes its children itself, once it has given them their room.
    const SceneObject* parent = layout.Object().Parent();
    const LayoutGroup* group = parent ? parent->Get<LayoutGroup>() : nullptr;
    // A group that is disabled, or that does not place this object, will not refresh it either, so
    // it is done here.
    if (!group || !group->IsEnabled() || !group->Places(layout.Object())) layout.Refresh();
  });
}

void Layout::RefreshLayoutOf(const SceneObject& object) {
  if (auto* layout = object.Get<Layout>(); layout && layout->IsEnabled()) layout->Refresh();
}

void Layout::OnEnable() { Engine::Get().GetLayouts().Join(*this); }

bool Layout::Fits(int axis) const {
  return fit == FitSides::Both || fit == (axis == 0 ? FitSides::Width : FitSides::Height);
}

Vec2 Layout::PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }

void Layout::FitAround(Vec2 contentSize) const {
  Vec2 size = Object().Size();
  for (const int axis : {0, 1}) {
    // A side that does not fit keeps its size. Content 80 wide with 10 of padding on both sides
    // gives 100.
    if (Fits(axis)) size[axis] = contentSize[axis] + PaddingSize()[axis];
  }
  if (size != Object().Size()) Object().SetSize(size);
}

void FitContent::Describe(Type<FitContent>& type) { type.Extends<Layout>(); }

void FitContent::Refresh() {
  const Graphic* graphic = Object().ui.graphic;
  // When the width is fitted, the graphic may be as wide as it likes; otherwise it is measured at
  // the object's present width, which decides the height.
  if (graphic) FitAround(graphic->PreferredSize(Fits(0) ? Graphic::kAnyWidth : Object().Size().x));
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Extends<Layout>();
  type.Field("spacing", &LayoutGroup::spacing);
  type.Field("align", &LayoutGroup::align);
  type.Field("ignore", &LayoutGroup::ignore);
}

bool LayoutGroup::Places(const SceneObject& child) const {
  return child.IsActive() && !child.IsDoomed() &&
         std::ranges::find(ignore, &child, &Ref<SceneObject>::Get) == ignore.end();
}

Vec2 LayoutGroup::Alignment() const {
  // The value counts row by row in a grid of three: 5 is row 1, column 2, which gives (1, 0.5),
  // the right edge at middle height.
  const auto [row, column] = std::div(static_cast<int>(align), 3);
  return Vec2(column, row) * 0.5F;
}

void LayoutGroup::CollectSlots() {
  slots.clear();
  for (SceneObject* child : Object().Children()) {
    if (!Places(*child)) continue;
    slots.push_back({child});
    // Pinned to one corner, a child neither moves nor stretches when the group fits itself around it.
    Placement placement = child->GetPlacement();
    if (placement.anchorMin == kTopLeft && placement.anchorMax == kTopLeft) continue;
    // Size is read while the old anchors still hold, so that pinning the child leaves it as large
    // as it was.
    placement.sizeDelta = child->Size();
    placement.anchorMin = placement.anchorMax = kTopLeft;
    child->SetPlacement(placement);
  }
}

void LayoutGroup::Refresh() {
  CollectSlots();
  const Vec2 block = Arrange(slots);
  FitAround(block);
  // InnerSize is taken after FitAround, so a fitted side has no spare room left. On a side of 300
  // with a block of 200, centring shifts the block by 50.
  const Vec2 origin = Vec2(padding.left, padding.top) + (InnerSize() - block) * Alignment();

  placed.resize(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    SceneObject& child = *slots[i].child;
    // Corners count downwards and anchored positions upwards, hence the flip; the second term goes
    // from the corner to the pivot. A child of 100 by 40 with a central pivot and its corner at
    // (10, 10) lands at (60, -30).
    const Vec2 position = (origin + slots[i].corner) * Vec2(1, -1) + (child.Pivot() - kTopLeft) * child.Size();
    // Compares with the place given last, not with where the child is now, so movement from
    // elsewhere is not undone.
    if (placed[i].child.Get() == &child && placed[i].position == position) continue;
    placed[i] = {child, position};
    child.SetAnchoredPosition(position);
  }
}

Vec2 LayoutGroup::ArrangeInLine(std::vector<Slot>& slots, int axis, bool stretch) const {
  const int across = 1 - axis;
  Vec2 block{0, 0};
  for (Slot& slot : slots) {
    if (stretch) {
      Vec2 size = slot.child->Size();
      size[across] = InnerSize()[across];
      slot.child->SetSize(size);
    }
    // Comes after the stretch, so that content can wrap at the new width, and before the size is
    // read below.
    RefreshLayoutOf(*slot.child);
    if (&slot != &slots.front()) block[axis] += spacing[axis];
    slot.corner[axis] = block[axis];
    block[axis] += slot.child->Size()[axis];
    block[across] = std::max(block[across], slot.child->Size()[across]);
  }
  // Needs a second pass, because the block's extent across is known only once the last child is
  // measured.
  for (Slot& slot : slots) slot.corner[across] = (block[across] - slot.child->Size()[across]) * Alignment()[across];
  return block;
}

void RowLayout::Describe(Type<RowLayout>& type) {
  type.Extends<LayoutGroup>();
  type.Field("stretch", &RowLayout::stretch);
}

void ColumnLayout::Describe(Type<ColumnLayout>& type) {
  type.Extends<LayoutGroup>();
  type.Field("stretch", &ColumnLayout::stretch);
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Extends<LayoutGroup>();
  type.Field("cellSize", &GridLayout::cellSize).Required();
  type.Field("columns", &GridLayout::columns);
}

Vec2 GridLayout::Arrange(std::vector<Slot>& slots) const {
  if (slots.empty()) return {0, 0};
  const Vec2 pitch = cellSize + spacing;
  // Half a unit of slack, so that rounding never costs a column.
  const auto fitting = static_cast<int>((InnerSize().x + spacing.x + 0.5F) / std::max(pitch.x, 1.0F));
  const int perRow = columns > 0 ? columns : std::max(1, fitting);
  const auto count = static_cast<int>(slots.size());
  for (int i = 0; i < count; ++i) {
    const auto [row, column] = std::div(i, perRow);
    slots[i].corner = Vec2(column, row) * pitch;
    slots[i].child->SetSize(cellSize);
    RefreshLayoutOf(*slots[i].child);
  }
  const int rows = (count + perRow - 1) / perRow;
  // Rows are rounded up, so seven children at three per row make three. The pitch counts one
  // spacing too many on each axis, which is taken off again.
  return Vec2(std::min(perRow, count), rows) * pitch - spacing;
}

}  // namespace oona
