#pragma once

#include <array>

#include "engine/scene/message.h"
#include "engine/ui/control.h"

namespace oona {

/// A value between two limits that follows the finger along a track: the parent of its handle, or
/// else of its fill.
class Slider final : public Control, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  static void Describe(Type<Slider>& type);

  float GetValue() const { return value; }
  /// Keeps it within the limits, and raises `onValueChanged` when that is a change.
  void SetValue(float newValue);
  /// From 0 at `minValue` to 1 at `maxValue`.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  /// Passes the new value.
  Event onValueChanged;

 private:
  void OnEnable() override { Show(); }
  void OnLateUpdate() override { Show(); }

  int Axis() const;
  /// Converts between a normalised value and a fraction of the track from its left or bottom end.
  float Oriented(float fraction) const;
  float NormalizedAt(Vec2 point) const;
  void Show() const;

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  Direction direction = Direction::LeftToRight;
  Ref<SceneObject> handle;
  Ref<SceneObject> fill;

  /// Keeps a handle that was taken by its edge from jumping under the finger.
  float grabOffset = 0;
};

constexpr auto NamesOf(Slider::Direction) {
  return std::array{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
}

}  // namespace oona
