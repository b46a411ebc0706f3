#pragma once

#include <limits>

#include "engine/scene/component.h"

namespace oona {

class Painter;

/// What an object shows in its rectangle, and what makes it a target for the pointer. An object has
/// at most one; a disabled one is neither drawn nor hit.
class Graphic : public Component {
 public:
  static constexpr float kAnyWidth = std::numeric_limits<float>::infinity();

  static void Describe(Type<Graphic>& type);

  /// Whether a world point, already known to lie in the rectangle, hits.
  virtual bool IsHitAt(Vec2 /*point*/) const { return true; }
  /// The size that shows all of it, when it may be at most that wide.
  virtual Vec2 PreferredSize(float maxWidth = kAnyWidth) const = 0;
  virtual void Paint(Painter& painter) = 0;

  Color color;
  bool raycastTarget = true;

 protected:
  void OnAttach() override { Object().ui.graphic = this; }
  void Validate(const Validator& check) const override;
};

}  // namespace oona
