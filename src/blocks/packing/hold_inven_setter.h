#pragma once

#include "blocks/wiring.h"

namespace oona {

class ActionObj;
class HoldInvenCellSetter;
class HoldInvenItemSetter;

/// The grid of a carrier that shaped items are packed into, and the endings of that puzzle.
/// Cell (0, 0) is at the top left.
class HoldInvenSetter final : public Component {
 public:
  static void Describe(Type<HoldInvenSetter>& type);

  /// Packs the item with its base on that cell. Nothing changes unless all of it fits on free cells.
  bool TrySetInven(SceneObject& item, int base_x, int base_y);
  void TryReleaseInven(int link_x, int link_y);
  void SetActiveRoot(bool isOn) { root->SetActive(isOn); }

  /// Plays the clear if, by the end of the frame, everything has been put away.
  void ClearCheck() { StartRoutine(ClearIfAllGone()); }
  /// Plays the ending for a cat inside the carrier, or that for a cat outside it.
  void CheckCatLink();

 private:
  void OnStart() override;

  /// None outside the grid.
  HoldInvenCellSetter* CellAt(int x, int y) const;
  Routine ClearIfAllGone();
  Routine OpenCoverLater();

  Ref<SceneObject> prefCell;
  int cellXEA = 0;
  int cellYEA = 0;
  int cellW = 0;
  int cellH = 0;
  /// The cells' parent, shown while an item is held.
  Ref<SceneObject> root;
  Ref<HoldInvenItemSetter> catItem;
  Ref<SceneObject> catImg;
  Ref<SceneObject> inEndAni;
  Ref<SceneObject> outEndAni;
  /// Can be dragged only while the grid is empty.
  Ref<ActionObj> carrier;
  Ref<SceneObject> camper;
  Ref<SceneObject> clearAni;
  Ref<SceneObject> coverOpen;
  Ref<SceneObject> coverClose;
  Objects clearCheckTarget;

  /// Row by row.
  std::vector<Ref<HoldInvenCellSetter>> invens;
};

/// One cell of the grid.
class HoldInvenCellSetter final : public Component {
 public:
  void Init(HoldInvenSetter& grid, int x_idx, int y_idx);

  bool Hit(SceneObject& item) const { return body->TrySetInven(item, idxX, idxY); }
  void SetLinkedItem(SceneObject* item) { linkedItem = item; }
  bool IsLinked() const { return linkedItem.Get() != nullptr; }

 private:
  Ref<HoldInvenSetter> body;
  int idxX = 0;
  int idxY = 0;
  Ref<SceneObject> linkedItem;
};

/// Passes a clip's `ClearCheck` event on to the grid.
class HoldInvenAniTrigger final : public Component {
 public:
  static void Describe(Type<HoldInvenAniTrigger>& type);

 private:
  void ClearCheck() { body->ClearCheck(); }

  Ref<HoldInvenSetter> body;
};

}  // namespace oona
