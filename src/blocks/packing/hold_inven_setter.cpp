/*
 * Builds a grid of cells on start and keeps track of which item occupies which of them. A cell
 * passes a drop on it back to the grid, which tests the item's whole shape before linking
 * anything. A link is kept on both sides: the cell holds the item, and the item holds the cell's
 * coordinates for a later release. The first packed item disables the carrier, and freeing the
 * last cell enables it again. The endings are started by messages and do not change the links.
 */
#include "blocks/packing/hold_inven_setter.h"

#include "blocks/drag/action_obj.h"
#include "blocks/packing/hold_inven_item_setter.h"
#include "stage/game_scene_manager.h"

namespace oona {

void HoldInvenSetter::Describe(Type<HoldInvenSetter>& type) {
  type.Field("prefCell", &HoldInvenSetter::prefCell).Required();
  type.Field("cellXEA", &HoldInvenSetter::cellXEA);
  type.Field("cellYEA", &HoldInvenSetter::cellYEA);
  type.Field("cellW", &HoldInvenSetter::cellW);
  type.Field("cellH", &HoldInvenSetter::cellH);
  type.Field("root", &HoldInvenSetter::root).Required();
  type.Field("catItem", &HoldInvenSetter::catItem);
  type.Field("catImg", &HoldInvenSetter::catImg);
  type.Field("inEndAni", &HoldInvenSetter::inEndAni);
  type.Field("outEndAni", &HoldInvenSetter::outEndAni);
  type.Field("carrier", &HoldInvenSetter::carrier).Required();
  type.Field("camper", &HoldInvenSetter::camper);
  type.Field("clearAni", &HoldInvenSetter::clearAni);
  type.Field("coverOpen", &HoldInvenSetter::coverOpen);
  type.Field("coverClose", &HoldInvenSetter::coverClose);
  type.Field("clearCheckTarget", &HoldInvenSetter::clearCheckTarget);
  type.Method("CheckCatLink", &HoldInvenSetter::CheckCatLink);
}

void HoldInvenSetter::OnStart() {
  for (int y = 0; y < cellYEA; ++y) {
    for (int x = 0; x < cellXEA; ++x) {
      SceneObject& cell = prefCell->Instantiate(root);
      // The half centres the cell in its slot and the negative height makes rows run downward:
      // with cells of 100 by 80, cell (2, 1) lands at (250, -120).
      cell.SetAnchoredPosition((Vec2(x, y) + 0.5F) * Vec2(cellW, -cellH));
      // Appended row by row, the order that CellAt counts on. Init runs before the cell is
      // switched on, so that it knows its grid and place by then.
      invens.emplace_back(&cell.Require<HoldInvenCellSetter>())->Init(*this, x, y);
      cell.SetActive(true);
    }
  }
}

HoldInvenCellSetter* HoldInvenSetter::CellAt(int x, int y) const {
  // Both axes are tested because a column too far would otherwise wrap: in a grid 5 wide, (2, 1)
  // is index 7, but (5, 0) would give index 5, which is cell (0, 1).
  const bool isInside = x >= 0 && x < cellXEA && y >= 0 && y < cellYEA;
  return isInside ? invens.at(y * cellXEA + x).Get() : nullptr;
}

bool HoldInvenSetter::TrySetInven(SceneObject& item, int base_x, int base_y) {
  DebugLog("---TrySetInven x ={}, y ={}", base_x, base_y);
  auto& setter = item.Require<HoldInvenItemSetter>();
  const auto shape = setter.GetCoreBox().GetAllInChildren<HoldInvenCoreSetter>();
  const auto fits = [&](const HoldInvenCoreSetter* core) {
    const auto* cell = CellAt(base_x + core->GetOffsetX(), base_y + core->GetOffsetY());
    return cell && !cell->IsLinked();
  };
  const auto* base = CellAt(base_x, base_y);
  // The base cell must exist even if no core lies on it, since its position places the item.
  // Whether cells are free is tested only for the cores.
  if (!base || !std::ranges::all_of(shape, fits)) return false;

  // Nothing can be refused from here on, so an item is never left half packed.
  for (const HoldInvenCoreSetter* core : shape) {
    const int x = base_x + core->GetOffsetX();
    const int y = base_y + core->GetOffsetY();
    CellAt(x, y)->SetLinkedItem(&item);
    setter.SetInvenLinked(x, y);
  }
  // Only stores the spot; the item moves there when it settles.
  setter.SetInvenPos(base->Object().Position());
  carrier->SetEnabled(false);
  return true;
}

void HoldInvenSetter::TryReleaseInven(int link_x, int link_y) {
  if (auto* cell = CellAt(link_x, link_y)) cell->SetLinkedItem(nullptr);
  // An item releases its cells one call at a time, so the carrier stays disabled until the call
  // that frees the last linked cell of the grid.
  if (std::ranges::any_of(invens, [](const auto& cell) { return cell->IsLinked(); })) return DebugLog("---ok?");
  carrier->SetEnabled(true);
}

void HoldInvenSetter::CheckCatLink() {
  catImg->SetActive(false);
  // The ending for a cat outside stops here: it neither blocks the screen nor touches the cover.
  if (!catItem->IsLinked()) return ShowAndPlay(*outEndAni);
  Stage().ScreenBlock();
  ShowAndPlay(*inEndAni);
  StartRoutine(OpenCoverLater());
}

Routine HoldInvenSetter::OpenCoverLater() {
  co_await Seconds(1);
  coverOpen->SetActive(true);
  coverClose->SetActive(false);
}

Routine HoldInvenSetter::ClearIfAllGone() {
  DebugLog("---ClearCheck");
  // Waiting lets objects that are switched off later in this frame count as gone.
  co_await EndOfFrame();
  if (!AreAll(clearCheckTarget, false)) co_return;
  Stage().ScreenBlock();
  ShowAndPlay(*clearAni);
  camper->SetActive(false);
}

void HoldInvenCellSetter::Init(HoldInvenSetter& grid, int x_idx, int y_idx) {
  body = &grid;
  idxX = x_idx;
  idxY = y_idx;
}

void HoldInvenAniTrigger::Describe(Type<HoldInvenAniTrigger>& type) {
  type.Field("body", &HoldInvenAniTrigger::body).Required();
  type.Method("ClearCheck", &HoldInvenAniTrigger::ClearCheck);
}

}  // namespace oona
