#pragma once

#include <array>

#include "engine/scene/component.h"

namespace oona {

/// What puts an item in the bar: nothing the player does, letting go of it, or its clip's `Next`.
enum class Inventoring { None, DragEnd, AnimationEnd };
constexpr auto NamesOf(Inventoring /*tag*/) { return std::array{"None", "DragEnd", "AnimationEnd"}; }

/// Makes its object an item for the inventory bar. The item's id is the object's name until it is combined.
class InventoryAction final : public Component {
 public:
  static void Describe(Type<InventoryAction>& type);

  /// Hides the object's picture and adds the item to the bar. False when it has no picture.
  bool Collect();

  const std::string& GetObjID() const { return objID.empty() ? Object().Name() : objID; }
  /// The item becomes another, and loses the thumbnail of the one it was.
  void SetNewObjID(std::string id);
  /// What a bar item turns into when this one is dropped on it; "" when they do not combine.
  std::string GetMultiCombinedID(std::string_view id) const;

  Inventoring GetInventoring() const { return inventoringStyle; }
  Sprite GetThumbSprite() const { return invenThumb; }
  Color GetInvenColor() const { return invenColor; }
  const std::string& GetCombineTarget() const { return combineTarget; }
  const std::string& GetCombinedID() const { return combinedID; }
  bool IsMultiCombine() const { return isMultiCombine; }
  /// Combining does not use it up.
  bool IsUnlimitCombine() const { return isUnlimitCombine; }

 private:
  void Validate(const Validator& check) const override;

  Inventoring inventoringStyle = Inventoring::None;
  Color invenColor;
  Sprite invenThumb;
  std::string combineTarget;
  std::string combinedID;
  bool isUnlimitCombine = false;
  bool isMultiCombine = false;
  std::vector<std::string> multiCombineTargets;
  std::vector<std::string> multiCombineIDs;
  std::string objID;
};

/// Stocks the bar when the stage begins.
class InventorySetter final : public Component {
 public:
  static void Describe(Type<InventorySetter>& type);

 private:
  void OnStart() override { StartRoutine(Stock()); }
  Routine Stock();

  std::vector<Ref<InventoryAction>> setterItems;
  float delay = 0;
};

}  // namespace oona
