#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Takes items dragged out of the bar: the item's id is fired on its object as an action key.
class InventoryItemTarget final : public Component {
 public:
  static void Describe(Type<InventoryItemTarget>& type);

  bool IsNeedTargetDone() const { return AreAll(needObjects, isGameObjActiveTarget); }
  /// True when a reaction answered to the item.
  bool SetEventTargetAction(std::string_view key) const;
  bool IsUsableInvenItem() const { return !(isOnceUsedInvenItem && isUsedInvenItem); }
  void UsingInvenItem() { isUsedInvenItem = true; }
  void TrySetInventoryColor(std::string_view key, Color color) const;
  const std::string& GetObjID() const { return Object().Name(); }

 private:
  bool isOnceUsedInvenItem = false;
  Objects needObjects;
  bool isGameObjActiveTarget = false;
  bool isUsedInvenItem = false;
};

/// Narrows the item target beside it to drops that lie over some objects and clear of others.
class InventoryHitTargetAction final : public Component {
 public:
  static void Describe(Type<InventoryHitTargetAction>& type);

  /// Fires `targetKey` when the pointer is at such a place.
  bool CheckHit() const;

 private:
  Objects hitObjects;
  Objects blockObjects;
  std::string targetKey;
};

/// Gives pictures and labels the colour of an item that is used on the target beside it.
class InventoryToColorSetter final : public Component {
 public:
  static void Describe(Type<InventoryToColorSetter>& type);

  void SetInventoryColor(std::string_view key, Color color) const;

 private:
  std::string keyID;
  std::vector<Ref<Graphic>> colorTargets;
};

}  // namespace oona
