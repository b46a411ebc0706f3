/*
 * Turns colliders into convex shapes in world space for the contact search. Each kind supplies its
 * own `LocalShape`; `WorldShape` adds the offset and applies the object's transform. `OnEnable`
 * enters the collider with the engine's `Contacts`, and `OnDestroy` ends its object's contacts
 * there.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/contacts.h"
#include "engine/resources/validator.h"

namespace oona {
namespace {

ContactShape Box(Vec2 size) {
  const Vec2 half = size * 0.5F;
  return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

/// Whether the outline turns the same way at every corner.
bool IsConvex(const std::vector<Vec2>& points) {
  bool turnsLeft = false;
  bool turnsRight = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 corner = points[(i + 1) % points.size()];
    const Vec2 in = corner - points[i];
    const Vec2 out = points[(i + 2) % points.size()] - corner;
    const float turn = in.x * out.y - in.y * out.x;
    turnsLeft |= turn > 0;
    turnsRight |= turn < 0;
  }
  // Corners on a straight edge turn neither way. Fewer than three points, or points all in one
  // line, leave both flags false and are refused.
  return turnsLeft != turnsRight;
}

}  // namespace

void Collider2D::Describe(Type<Collider2D>& type) {
  type.Field("isTrigger", &Collider2D::isTrigger);
  type.Field("offset", &Collider2D::offset);
}

ContactShape Collider2D::WorldShape() const {
  ContactShape shape = LocalShape();
  const Vec2 middle = Object().LocalRect().Center() + offset;
  for (Vec2& point : shape.points) point = Object().ToWorld().Apply(middle + point);
  const Vec2 scale = Object().WorldScale();
  // The transform above moved only the points. With a scale of (2, -3) a radius of 5 becomes 15.
  shape.radius *= std::max(std::abs(scale.x), std::abs(scale.y));
  return shape;
}

void Collider2D::OnEnable() { Engine::Get().GetContacts().Join(*this); }

void Collider2D::OnDestroy() { Engine::Get().GetContacts().Forget(Object()); }

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
  type.Extends<Collider2D>();
  type.Field("size", &BoxCollider2D::size);
}

// Only both sides at zero mean the object's size; (0, 5) stays a flat box.
ContactShape BoxCollider2D::LocalShape() const { return Box(size == Vec2(0, 0) ? Object().Size() : size); }

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
  type.Extends<Collider2D>();
  type.Field("radius", &CircleCollider2D::radius);
}

ContactShape CircleCollider2D::LocalShape() const {
  const Vec2 room = Object().Size();
  // A circle is one point with a radius: an object of 100 by 60 gives 30 when none is set.
  return {{Vec2(0, 0)}, radius > 0 ? radius : std::min(room.x, room.y) / 2};
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
  type.Extends<Collider2D>();
  type.Field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::Validate(const Validator& check) const {
  check.That(points.empty() || IsConvex(points), "the points must make a convex polygon");
}

ContactShape PolygonCollider2D::LocalShape() const {
  return points.empty() ? Box(Object().Size()) : ContactShape{points};
}

}  // namespace oona
