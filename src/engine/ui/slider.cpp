/*
 * Turns a finger's position into a value and the value into anchors for the handle and the fill.
 * Input passes through NormalizedAt and SetNormalizedValue to SetValue, which clamps, shows and
 * then announces it; Show also runs on enabling and in every late update.
 */
#include "engine/ui/slider.h"

namespace oona {
namespace {

/// Anchors `object` to a span of its parent along one axis.
void Span(SceneObject& object, int axis, float from, float to) {
  Placement placement = object.GetPlacement();
  placement.anchorMin[axis] = std::min(from, to);
  placement.anchorMax[axis] = std::max(from, to);
  object.SetPlacement(placement);
}

}  // namespace

void Slider::Describe(Type<Slider>& type) {
  type.Extends<Control>();
  type.Field("value", &Slider::value);
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("direction", &Slider::direction);
  type.Field("handle", &Slider::handle);
  type.Field("fill", &Slider::fill);
  type.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float newValue) {
  newValue = std::max(minValue, std::min(newValue, maxValue));
  // Compared after clamping, so pushing further against a limit raises nothing. The value is
  // stored before the event, so a listener that sets it again to the same value does not start a
  // loop.
  if (std::exchange(value, newValue) == newValue) return;
  Show();
  onValueChanged.Raise(newValue);
}

float Slider::NormalizedValue() const {
  return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::SetNormalizedValue(float normalized) { SetValue(std::lerp(minValue, maxValue, normalized)); }

void Slider::OnPointerDown(const PointerEvent& event) {
  const bool isOnHandle = handle && handle->Contains(event.position);
  // Must be set before OnDrag reads it. A handle at 0.5 taken at 0.52 gives -0.02, so a finger at
  // 0.62 yields 0.6.
  grabOffset = isOnHandle ? NormalizedValue() - NormalizedAt(event.position) : 0;
  if (!isOnHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetNormalizedValue(NormalizedAt(event.position) + grabOffset);
}

int Slider::Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

float Slider::Oriented(float fraction) const {
  // Its own inverse, so it serves both directions of conversion.
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom ? 1 - fraction : fraction;
}

float Slider::NormalizedAt(Vec2 point) const {
  const SceneObject* part = handle ? handle : fill;
  const SceneObject& track = part && part->Parent() ? *part->Parent() : Object();
  const float length = track.Size()[Axis()];
  // A track without length cannot be divided by, so the current value stands in.
  if (length <= 0) return NormalizedValue();
  return Oriented((track.ToWorld().Unapply(point) - track.LocalRect().min)[Axis()] / length);
}

void Slider::Show() const {
  const float reached = Oriented(NormalizedValue());
  if (handle) Span(*handle, Axis(), reached, reached);
  // From right to left, a value of 0.3 fills from 1 to 0.7, which Span puts in ascending order.
  if (fill) Span(*fill, Axis(), Oriented(0), reached);
}

}  // namespace oona
