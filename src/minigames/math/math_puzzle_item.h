#pragma once

#include "blocks/wiring.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

class NumberPuzzle;
class NumberTile;
class Text;

/// A place for one tile. Its picture must take input.
class NumberSlot : public Component {
 public:
  static void Describe(Type<NumberSlot>& type);

  NumberTile* GetLinkedItem() const;
  /// Takes the tile in and has the puzzle judged.
  void SetLinkedItem(NumberTile& item);
  void ClearLink();
  /// 0 when empty.
  int GetNumber() const;

 private:
  Ref<NumberPuzzle> body;
  Ref<NumberTile> linkedItem;
};

/// A number that the player drags into a slot. Let go anywhere else, it goes back.
class NumberTile : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Type<NumberTile>& type);

  /// 0 when it shows none.
  int GetNumber() const;
  NumberSlot* GetLinkedSlot() const { return linkedSlot; }
  void SetLinkedSlot(NumberSlot* slot) { linkedSlot = slot; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  /// What becomes of the slot that the tile is picked out of.
  virtual void LeaveSlot(NumberSlot& slot) = 0;

  /// Stands in the former slot during a drag, and stays there if the tile finds another.
  Ref<NumberTile> copyObj;

 private:
  void OnCreate() override { startPos = Object().AnchoredPosition(); }

  void LetGo(const PointerEvent& event);
  void EnterSlot(NumberSlot& slot);
  void GoBack();
  void DropCopy();

  Ref<NumberPuzzle> body;
  Ref<Text> numberTxt;
  /// Anchored, so that it holds when the window is resized.
  Vec2 startPos{0, 0};
  Vec2 offsetPos{0, 0};
  Ref<NumberSlot> linkedSlot;
  Grip grip;
  bool isDragged = false;
};

/// Moved from one slot to another, it leaves its number in both.
class MathPuzzleItem final : public NumberTile {
 public:
  static void Describe(Type<MathPuzzleItem>& type) { type.Extends<NumberTile>(); }

 private:
  void LeaveSlot(NumberSlot& slot) override;
};

/// Picked out of a slot, it leaves that empty.
class MathPuzzleItem2 final : public NumberTile {
 public:
  static void Describe(Type<MathPuzzleItem2>& type) { type.Extends<NumberTile>(); }

 private:
  void LeaveSlot(NumberSlot& slot) override;
};

class MathPuzzleSlot final : public NumberSlot {
 public:
  static void Describe(Type<MathPuzzleSlot>& type) { type.Extends<NumberSlot>(); }
};

class MathPuzzleSlot2 final : public NumberSlot {
 public:
  static void Describe(Type<MathPuzzleSlot2>& type) { type.Extends<NumberSlot>(); }
};

}  // namespace oona
