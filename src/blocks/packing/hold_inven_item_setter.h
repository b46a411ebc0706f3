#pragma once

#include "blocks/wiring.h"
#include "engine/ui/pointer.h"

namespace oona {

class HoldInvenSetter;

/// One cell of an item's shape, counted to the right of and below its base.
class HoldInvenCoreSetter final : public Component {
 public:
  static void Describe(Type<HoldInvenCoreSetter>& type);

  int GetOffsetX() const { return offsetX; }
  int GetOffsetY() const { return offsetY; }

 private:
  int offsetX = 0;
  int offsetY = 0;
};

/// A shaped item that snaps into the packing grid where it fits. Dropped anywhere else, it is offered
/// to the `MatchAction`s there.
class HoldInvenItemSetter final : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Type<HoldInvenItemSetter>& type);

  void SetInvenLinked(int x, int y) { linkedInvens.emplace_back(x, y); }
  /// From the position of the cell that its base is packed on.
  void SetInvenPos(Vec2 position) { invenPos = position + gapPos; }
  /// It is packed.
  bool IsLinked() const { return !linkedInvens.empty(); }
  bool IsClicked() const { return isClicked; }
  SceneObject& GetCoreBox() const { return *coreBox; }
  SceneObject& GetBaseCore() const { return *baseCore; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnStart() override;

  void Follow(Vec2 pointer) { Object().SetPosition(pointer + offsetPos); }
  Routine Settle();

  Ref<HoldInvenSetter> body;
  /// Holds the cores, and outlines the shape while the item is held or packed.
  Ref<SceneObject> coreBox;
  /// The core at (0, 0): the point that is dropped.
  Ref<SceneObject> baseCore;
  bool isPickCenter = false;
  bool isReturnPosition = false;

  Grip grip;
  /// Anchored, so that it is still the same spot of the stage after a resize.
  Vec2 startPos{0, 0};
  Vec2 offsetPos{0, 0};
  Vec2 gapPos{0, 0};
  Vec2 invenPos{0, 0};
  std::vector<glm::ivec2> linkedInvens;
  bool isClicked = false;
};

}  // namespace oona
