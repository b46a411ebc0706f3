#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace oona {

/// Marks an object that moves: two objects make contact only when one of them has this. Nothing falls
/// or is pushed; code and clips do all the moving.
class Rigidbody2D final : public Component {};

/// A convex shape: everything within `radius` of the polygon that `points` span.
struct ContactShape {
  std::vector<Vec2> points;
  float radius = 0;
};

/// A shape that moves, turns and scales with its object. Disabling it ends its contacts at the next step.
class Collider2D : public Component {
 public:
  static void Describe(Type<Collider2D>& type);

  ContactShape WorldShape() const;

  bool isTrigger = false;

 private:
  /// In the object's units, around the middle of its rectangle.
  virtual ContactShape LocalShape() const = 0;

  void OnEnable() final;
  void OnDestroy() final;

  Vec2 offset{0, 0};
};

class BoxCollider2D final : public Collider2D {
 public:
  static void Describe(Type<BoxCollider2D>& type);

 private:
  ContactShape LocalShape() const override;

  /// The object's own size when left at zero.
  Vec2 size{0, 0};
};

/// Stays round under an uneven scale, of which it takes the larger factor.
class CircleCollider2D final : public Collider2D {
 public:
  static void Describe(Type<CircleCollider2D>& type);

 private:
  ContactShape LocalShape() const override;

  /// The largest that fits the object when left at zero.
  float radius = 0;
};

/// Convex; several of them on one object make any other shape.
class PolygonCollider2D final : public Collider2D {
 public:
  static void Describe(Type<PolygonCollider2D>& type);

 private:
  void Validate(const Validator& check) const override;
  ContactShape LocalShape() const override;

  /// The object's corners when left empty.
  std::vector<Vec2> points;
};

}  // namespace oona
