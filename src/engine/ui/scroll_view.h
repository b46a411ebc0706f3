#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

/// Moves its content behind a viewport: with the finger, then coasting, and springing back at the ends.
///
/// It works in `OnLateUpdate` and `OnDisable`; a subclass has the other callbacks to itself.
class ScrollView : public Component, public DragHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  /// (0, 0) shows the content's bottom left corner and (1, 1) its top right; beyond those while it is
  /// pulled past an end. 0 along an axis on which the content fits.
  Vec2 NormalizedPosition() const;
  /// These take the content as it will be laid out, and stop the coasting along an axis they change.
  void SetNormalizedPosition(Vec2 position);
  void SetVerticalNormalizedPosition(float y) { SetNormalized(1, y); }

  void StopMovement();
  bool IsDragging() const { return !fingers.empty(); }

  bool TakesWheel() const;
  void TurnWheel(float notches);

  // An item that handles drags itself may pass its events on to these.
  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Ref<SceneObject> content;
  /// An object above the content; the view's own when there is none.
  Ref<SceneObject> viewport;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// Without it the content stops dead at its ends.
  bool elastic = true;
  /// Off leaves the mouse wheel to the host, which makes a pinch of it.
  bool wheel = true;

 protected:
  /// Every move of the content comes through here, and so does every step of a drag, moving or not.
  /// An override that scales the content instead need not mind the ends: the view keeps it within them.
  virtual void SetContentAnchoredPosition(Vec2 position);

  void OnDisable() override;

 private:
  void OnLateUpdate() final;

  const SceneObject& Viewport() const;
  const Affine& ContentSpace() const;
  /// 1 for each axis that scrolls, else 0.
  Vec2 Axes() const;
  /// The viewport in the space of the content's parent, as all lengths here are.
  Rect ViewRect() const;
  /// The anchored positions at which the content covers the viewport.
  Rect Range() const;

  void SetNormalized(int axis, float value);
  void MoveTo(Vec2 position);
  void KeepScaledContentInRange();
  void Pull(Vec2 distance);
  void FollowFingers();
  void Coast();

  /// Those that drag it; the first one leads.
  std::vector<int> fingers;
  /// Units a second.
  Vec2 velocity{0, 0};
  Vec2 pulledThisStep{0, 0};
  bool wasPulled = false;
  /// What is left to go of the wheel's turns.
  Vec2 wheelTravel{0, 0};
  std::optional<Vec2> knownScale;

  /// A position asked for before the view first ran, when the sizes may not have been final.
  std::optional<float> earlyPosition[2];
  bool hasRun = false;
};

}  // namespace oona
