/*
 * Checks which colliders touch and what their objects are told about it. A Feeler on the cat turns
 * contact callbacks into strings, and Felt runs one step and hands over what was gathered. The cat
 * carries the Rigidbody2D, so shapes spawned without one meet the cat but not one another.
 * Beginnings and ends are both delivered during a step, not at the moment something is moved or
 * removed.
 */
#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Writes down its callbacks in order of arrival; onHit, when set, runs inside the collision
// callback, so a test can change the scene while contacts are being delivered.
class Feeler final : public Component, public ContactHandler {
 public:
  void OnCollisionEnter2D(SceneObject& other) override {
    felt.push_back("hit " + other.Name());
    if (onHit) onHit(other);
  }
  void OnCollisionExit2D(SceneObject& other) override { felt.push_back("left " + other.Name()); }
  void OnTriggerEnter2D(SceneObject& other) override { felt.push_back("in " + other.Name()); }
  void OnTriggerExit2D(SceneObject& other) override { felt.push_back("out " + other.Name()); }

  std::vector<std::string> felt;
  std::function<void(SceneObject&)> onHit;
};

class ContactsTest : public EngineTest {
 protected:
  /// What the cat, a box from -50 to 50, feels in the next step.
  std::vector<std::string> Felt() {
    Step();
    // Emptying the list here makes two calls in a row report two separate steps.
    return std::exchange(feeler.felt, {});
  }

  SceneObject& SpawnWall(const std::string& name) {
    return Spawn("{size: 100, BoxCollider2D: {}, name: " + name + "}");
  }

  // Must stay declared before feeler, whose initializer adds a component to it.
  SceneObject& cat = Spawn("{name: Cat, size: 100, Rigidbody2D: {}, BoxCollider2D: {}}");
  Feeler& feeler = cat.AddComponent<Feeler>();
};

TEST_F(ContactsTest, ShapesFollowTheirObjects) {
  // Distances are chosen close to the limit. A box at 99 begins at 49, inside the cat's edge at
  // 50; at 101 it begins at 51. Turned by 45 degrees, its half diagonal of 70.7 reaches from 115
  // to 44.3. A circle at (90, 90) is 56.6 from the cat's corner, so radius 50 misses and 30 * 2 =
  // 60 touches. The triangle lacks the half facing the cat until it is turned by 180 degrees.
  const std::pair<const char*, bool> cases[] = {
      {"at: [99, 0], BoxCollider2D: {}", true},
      {"at: [101, 0], BoxCollider2D: {}", false},
      {"at: [115, 0], rotation: 45, BoxCollider2D: {}", true},
      {"at: [140, 0], scale: [-2, 1], BoxCollider2D: {}", true},
      {"at: [140, 0], pivot: right, BoxCollider2D: {}", true},
      {"at: [70, 0], BoxCollider2D: {size: 20}", false},
      {"at: [300, 0], BoxCollider2D: {offset: [-250, 0]}", true},
      {"scale: 0, BoxCollider2D: {}", false},
      {"at: [99, 0], CircleCollider2D: {}", true},
      {"at: [90, 90], CircleCollider2D: {}", false},
      {"at: [90, 90], scale: 2, CircleCollider2D: {radius: 30}", true},
      {"at: [90, 90], PolygonCollider2D: {}", true},
      {"at: [90, 90], PolygonCollider2D: {points: [[-50, 50], [50, 50], [50, -50]]}", false},
      {"at: [90, 90], rotation: 180, PolygonCollider2D: {points: [[-50, 50], [50, 50], [50, -50]]}", true},
      {"children: [{at: [60, 0], size: 10, BoxCollider2D: {}}], scale: 0.5", true},
  };
  for (const auto& [fields, touches] : cases) {
    SceneObject& other = Spawn(fmt::format("{{size: 100, {}}}", fields));
    EXPECT_EQ(Felt().size(), touches ? 1 : 0) << fields;
    other.Destroy();
    // Uses up the step in which the destroyed object's contact ends, so that its note does not
    // count for the next case.
    Felt();
  }
}

TEST_F(ContactsTest, BothObjectsHearOnceOfEachBeginningAndEnd) {
  // Two colliders on one object both overlap the cat, yet the pair of objects gets a single
  // beginning and a single end.
  auto& wall = Spawn("{name: Wall, size: 100, BoxCollider2D: {}, CircleCollider2D: {}}").AddComponent<Feeler>();
  Spawn("{name: Light, size: 100, BoxCollider2D: {isTrigger: true}}");
  EXPECT_THAT(Felt(), ElementsAre("hit Wall", "in Light"));
  EXPECT_THAT(Felt(), IsEmpty());

  cat.SetAnchoredX(500);
  EXPECT_THAT(Felt(), ElementsAre("left Wall", "out Light"));
  EXPECT_THAT(wall.felt, ElementsAre("hit Cat", "left Cat")) << "wall and light have no body, so they never meet";
}

TEST_F(ContactsTest, ContactEndsHoweverEitherSideGoesAway) {
  // Switching off the cat has to come last, because nothing switches it on again for another
  // round.
  const std::function<void(SceneObject&)> ways[] = {
      [](SceneObject& wall) { wall.Require<Collider2D>().SetEnabled(false); },
      [](SceneObject& wall) { wall.SetActive(false); },
      [](SceneObject& wall) { wall.Destroy(); },
      [this](SceneObject& /*wall*/) { cat.SetActive(false); },
  };
  for (const auto& goAway : ways) {
    SceneObject& wall = SpawnWall("Wall");
    EXPECT_THAT(Felt(), ElementsAre("hit Wall"));
    goAway(wall);
    EXPECT_THAT(feeler.felt, IsEmpty());
    EXPECT_THAT(Felt(), ElementsAre("left Wall"));
  }
}

TEST_F(ContactsTest, HandlerThatTakesAColliderOutOfPlayPreventsItsFurtherContacts) {
  for (const char* name : {"A", "B", "C", "D"}) SpawnWall(name);
  // Changes made by a handler count at once: B is gone before its turn, and D is passed over once
  // the cat's collider is off. Neither was announced, so neither may be reported as left
  // afterwards.
  feeler.onHit = [this](SceneObject& other) {
    if (other.Name() == "A") Named("B").Destroy();
    if (other.Name() == "C") cat.Require<Collider2D>().SetEnabled(false);
    SpawnWall("Late");
  };
  EXPECT_THAT(Felt(), ElementsAre("hit A", "hit C"));
  EXPECT_THAT(Felt(), ElementsAre("left A", "left C"));
}

TEST_F(ContactsTest, DentedPolygonDoesNotLoad) {
  // The point (2, 2) lies inside the line from (9, 0) to (0, 9), which makes the dent.
  EXPECT_THAT(LoadError("PolygonCollider2D: {points: [[0, 0], [9, 0], [2, 2], [0, 9]]}"), HasSubstr("convex"));
}

}  // namespace
}  // namespace oona
