#pragma once

#include "blocks/wiring.h"
#include "engine/ui/pointer.h"

namespace oona {

/// A picture that the player taps or drags: the heart of most stages. A release is a click; the end
/// of a drag also offers the object to the drop targets under the pointer.
class ActionObj final : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Type<ActionObj>& type);

  /// Its picture is shown and takes input.
  bool IsUsable() const;
  bool IsNotSelect() const { return isNotSelectable; }
  /// The player is holding it.
  bool IsClicked() const { return isClicked; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override { isClicked = false; }
  void OnStart() override;
  void OnUpdate() override;

  bool IsIgnoringInput() const;
  bool IsPressAllowed() const;
  Vec2 HeldPosition(Vec2 pointer) const { return isPickCenter ? pointer : pointer + offsetPos; }
  void Release(Vec2 pointer);
  bool TryCollect();
  /// True when a reaction answered.
  bool Click();
  void Settle(Vec2 pointer);
  Routine ReturnToStart();

  bool isStaticLayer = false;
  bool isFixedObj = false;
  bool isPickCenter = false;
  /// Eases towards the pointer instead of sticking to it.
  bool isMemoPos = false;
  bool isReturnPosition = false;
  bool isEndedSleep = false;
  bool isOnReturnPosition = false;
  bool isKeyDragedReturnPosition = false;
  Ref<SceneObject> siblingTargetObj;
  Objects needObjects;
  bool isGameObjActiveTarget = false;
  bool isNeedActionObj = false;
  bool isActionObjUsableTarget = false;
  std::string clickKey;
  std::string dragKey;
  bool isNotSelectable = false;
  bool isCompactClickAction = false;
  float clickDistance = 0;

  Grip grip;
  /// Anchored, so that it is still the same spot of the stage after a zoom or a resize.
  Vec2 startPos{0, 0};
  Vec2 offsetPos{0, 0};
  Vec2 clickedPos{0, 0};
  Vec2 memoPos{0, 0};
  /// The need objects refused this press.
  bool isBlocked = false;
  bool isClicked = false;
  bool isOnReturnInit = false;
};

}  // namespace oona
