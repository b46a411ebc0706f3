/*
 * Checks how templates written to content files become objects, and how mistakes in them are
 * reported. Descriptions are merged with the templates they use, then names are resolved to
 * references, with the Probe's fields showing where those ended up. Faulty input is run through
 * LoadError, which yields the message as text. Lookups by path are checked for giving nothing when
 * there is nothing usable to find.
 */
#include "support/probe.h"

namespace oona {
namespace {

using ::testing::ContainsRegex;
using Templates = ProbeTest;

TEST_F(Templates, UseOverridesMergesAndKeepsReferencesWithinEachCopy) {
  WriteContent("Prefabs/Lamp.yaml", R"(
    size: 10
    Probe: {partner: Bulb, amount: 1}
    children: [{name: Bulb, Probe: {}}])");
  // Both copies contain a Bulb, so a reference looked up across the whole scene would be
  // ambiguous. Each Lamp finds its own, while Switch, outside both, needs the path Right/Bulb.
  // Listed children are added after those of the template, change edits an existing one by name,
  // and ~ removes a component.
  Spawn(R"(
    children:
      - {use: Prefabs/Lamp, name: Left, Probe: {amount: 2}, children: [{name: Shade}]}
      - {use: Prefabs/Lamp, name: Right, size: 20, change: {Bulb: {active: false, Probe: ~}}}
      - {name: Switch, Probe: {partner: Right/Bulb}})");
  EXPECT_EQ(The<Probe>("Left").amount, 2);
  // Overriding amount leaves the template's partner in place, because the two Probe entries are
  // merged field by field.
  EXPECT_EQ(The<Probe>("Left").partner->Parent(), &Named("Left"));
  EXPECT_EQ(Named("Left").Children().back()->Name(), "Shade");
  EXPECT_EQ(Named("Right").Size(), Vec2(20, 20));

  const SceneObject& bulb = *The<Probe>("Switch").partner;
  EXPECT_EQ(The<Probe>("Right").partner, &bulb);
  EXPECT_FALSE(bulb.IsActive());
  EXPECT_EQ(bulb.Get<Probe>(), nullptr);
}

TEST_F(Templates, EveryFaultIsNamedWithItsFileAndLine) {
  WriteContent("Prefabs/Loop.yaml", "name: Loop\nuse: Prefabs/Loop");
  // The second half of each pair is a regular expression, which is why dots stand in for the
  // brackets around "x, y". The empty one checks the position alone. A bare method name in an
  // event is sought on the object and those above it, but Root.Explode on Root alone.
  const std::pair<const char*, const char*> faults[] = {
      {"Nonsense: {}", "unknown component \"Nonsense\""},
      {"colour: red", "an object has no \"colour\""},
      {"name: Again", "\"name\" is given twice"},
      {"size: [1, 2, 3]", "expected .x, y."},
      {"Probe: {amuont: 1}", "Probe has no field \"amuont\""},
      {"Probe: {amount: much}", "\"much\" is not a number"},
      {"Probe: {partner: Nobody}", "no object is called \"Nobody\""},
      {"Probe: {partner: Prefabs/Nothing}", "there is no file Prefabs/Nothing.yaml"},
      {"children: [{name: T}, {name: T}, {Probe: {partner: T}}]", "\"T\" could be"},
      {"children: [{name: T}, {Probe: {others: T}}]", "Root/T has no Probe"},
      {"children: [{use: Prefabs/Loop}]", "Prefabs/Loop uses itself"},
      {"change: {Nobody: {active: false}}", "0 objects are called \"Nobody\""},
      {"Animator: {A: {next: B}}", "Root has no state \"B\""},
      {"Animator: {A: {events: {1: Play(B)}}}", "Root has no state \"B\""},
      {"Animator: {A: {events: {1: Explode}}}", "nothing at or above Root has a method \"Explode\""},
      {"Animator: {A: {events: {1: Root.Explode}}}", "Root has no method \"Explode\""},
      {"children: [{Probe: {}, Animator: {A: {events: {1: Count(x)}}}}]", "Count: the argument \"x\" is not a whole"},
      {"Animator: {A: {keys: {weight: 1}}}", "\"weight\" cannot be animated"},
      {"Image: {sprite: Sprites/Nothing}", "unknown picture \"Sprites/Nothing\""},
      {"Image: {color: puce}", "unknown colour \"puce\""},
      {"at: ]", ""},
  };
  for (const auto& [line, complaint] : faults) {
    EXPECT_THAT(LoadError(std::string("name: Root\n") + line),
                ContainsRegex(std::string("^Prefabs/[A-Za-z0-9]+.yaml:2: ") + complaint));
  }
}

TEST_F(Templates, WhatIsMissingOrOutsideTheContentIsNone) {
  // This picture is well formed, so finding none can be put down to the path leading out of the
  // content, not to the file.
  WriteContent("../secret.svg", R"(<svg width="1" height="1"></svg>)");
  WriteContent("Sprites/Cut.svg", R"(<svg width="1" height="1"><path)");
  EXPECT_EQ(Resources::Get().LoadTemplate("Prefabs/Nothing"), nullptr);
  EXPECT_FALSE(Resources::Get().FindSprite("Sprites/../../secret"));
  EXPECT_FALSE(Resources::Get().FindSprite("Sprites/Cut"));
}

}  // namespace
}  // namespace oona
