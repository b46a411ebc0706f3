#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

class Image;
class InventoryAction;
class ScrollView;

/// One item of the inventory bar. Dragging it upwards pulls out a copy to drop on the stage or on
/// another item; any other drag scrolls the bar.
class InvenListItem final : public Component, public DragHandler {
 public:
  static void Describe(Type<InvenListItem>& type);

  void Init(InventoryAction& entry, int game_id, std::string_view sprite_name);
  /// "" for the dragged copy, which stands for no entry.
  std::string GetID() const;
  void SetCombinedID(const std::string& id);
  void ClearCopy();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnDestroy() override { ClearCopy(); }
  void Drop(Vec2 pointer);
  /// Each tells whether that has used the item up.
  bool UseOn(const SceneObject& hit) const;
  bool CombineWith(InvenListItem& other) const;

  Ref<ScrollView> list;
  Ref<SceneObject> globalParent;
  Ref<Image> thumb;
  float useDistance = 0;

  Ref<InventoryAction> data;
  Ref<SceneObject> selectCopy;
};

}  // namespace oona
