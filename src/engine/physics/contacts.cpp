/*
 * Keeps the list of touching object pairs and tells handlers how it changes. Each `Advance` places
 * the colliders in the world, measures pairs with Box2D's distance function and compares the
 * overlaps with `current`: what is missing ends first, then what is new begins. `Forget` ends
 * contacts outside that round through the same `EndWhere`. Handlers may change the scene, so the
 * list is updated before they are called.
 */
#include "engine/physics/contacts.h"

#include <box2d/b2_distance.h>

#include "engine/physics/contact_handler.h"

namespace oona {
namespace {

/// A collider where it stands in this step.
struct Placed {
  const Collider2D* collider;
  bool hasBody;
  std::vector<b2Vec2> points;
  float radius;
};

Placed Place(const Collider2D& collider) {
  const ContactShape shape = collider.WorldShape();
  Placed placed{&collider, collider.Object().Get<Rigidbody2D>() != nullptr, {}, shape.radius};
  for (const Vec2 point : shape.points) placed.points.emplace_back(point.x, point.y);
  return placed;
}

bool Touch(const Placed& a, const Placed& b) {
  constexpr float kRoundingSlack = 0.01F;
  b2DistanceInput input;
  input.proxyA.Set(a.points.data(), static_cast<int>(a.points.size()), a.radius);
  input.proxyB.Set(b.points.data(), static_cast<int>(b.points.size()), b.radius);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  // Takes both radii off the distance: circles of radius 5 with centres 12 apart leave 2, and
  // those 10 apart leave 0 and touch.
  input.useRadii = true;
  // Box2D needs a cache with a count of zero on a first call.
  b2SimplexCache cache{};
  b2DistanceOutput output{};
  b2Distance(&output, &cache, &input);
  return output.distance < kRoundingSlack;
}

// An object goes with any doomed ancestor, so the search climbs to the root.
bool IsBeingDestroyed(const SceneObject* object) {
  return object && (object->IsDoomed() || IsBeingDestroyed(object->Parent()));
}

bool CanTouch(const Collider2D& collider) { return collider.IsLive() && !IsBeingDestroyed(&collider.Object()); }

void TellEnter(const SceneObject& object, SceneObject& other, bool isTrigger) {
  for (Component* component : object.GetAll<Component>()) {
    auto* handler = dynamic_cast<ContactHandler*>(component);
    if (!handler || !component->IsLive()) continue;
    component->Guard([&] { isTrigger ? handler->OnTriggerEnter2D(other) : handler->OnCollisionEnter2D(other); });
  }
}

void TellExit(const SceneObject& object, SceneObject& other, bool isTrigger) {
  // An object on its way out hears nothing more, but its partner is still told.
  if (IsBeingDestroyed(&object)) return;
  for (Component* component : object.GetAll<Component>()) {
    auto* handler = dynamic_cast<ContactHandler*>(component);
    if (!handler) continue;
    component->Guard([&] { isTrigger ? handler->OnTriggerExit2D(other) : handler->OnCollisionExit2D(other); });
  }
}

}  // namespace

template <class Predicate>
void Contacts::EndWhere(Predicate isOver) {
  std::vector<Contact> ended;
  std::ranges::copy_if(current, std::back_inserter(ended), isOver);
  // Removed before anyone is told: a handler that sets off `Forget` then neither disturbs this
  // loop nor ends the same contact twice.
  std::erase_if(current, isOver);
  for (const Contact& contact : ended) {
    TellExit(*contact.first, *contact.second, contact.isTrigger);
    TellExit(*contact.second, *contact.first, contact.isTrigger);
  }
}

void Contacts::Forget(SceneObject& object) {
  EndWhere([&](const Contact& contact) { return contact.Involves(&object); });
}

void Contacts::Advance() {
  const std::vector<Overlap> overlaps = FindOverlaps();
  // Contacts match in either order of their objects, but `isTrigger` counts: a pair that changes
  // from solid to trigger ends and begins anew.
  EndWhere([&](const Contact& contact) {
    return std::ranges::none_of(overlaps, [&](const Overlap& overlap) { return overlap.contact == contact; });
  });
  for (const auto& [contact, first, second] : overlaps) {
    // An earlier handler may have taken either collider out of play.
    if (!CanTouch(*first) || !CanTouch(*second) || std::count(current.begin(), current.end(), contact) > 0) continue;
    // Listed before the handlers run, so that a `Forget` they cause finds it.
    current.push_back(contact);
    TellEnter(*contact.first, *contact.second, contact.isTrigger);
    TellEnter(*contact.second, *contact.first, contact.isTrigger);
  }
}

// A stage has a few dozen colliders at most, so every pair is tried.
std::vector<Contacts::Overlap> Contacts::FindOverlaps() {
  std::vector<Placed> placed;
  colliders.ForEach([&](const Collider2D& collider) {
    // An object scaled to zero is left out, so its contacts end.
    if (collider.Object().ToWorld().IsInvertible()) placed.push_back(Place(collider));
  });
  std::vector<Overlap> overlaps;
  for (auto a = placed.begin(); a != placed.end(); ++a) {
    for (auto b = a + 1; b != placed.end(); ++b) {
      SceneObject& first = a->collider->Object();
      SceneObject& second = b->collider->Object();
      if (&first == &second || !(a->hasBody || b->hasBody) || !Touch(*a, *b)) continue;
      overlaps.push_back({{first, second, a->collider->isTrigger || b->collider->isTrigger}, a->collider, b->collider});
    }
  }
  return overlaps;
}

}  // namespace oona
