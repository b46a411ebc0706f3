/*
 * Pins down the order in which objects and components are created, started, updated and destroyed,
 * along with messages, cloning, scene changes and layout. Probes note each callback, and functions
 * placed in Probe::hooks run inside the named callback to interfere at that point. Creation
 * happens within Spawn, so hooks for it must be set beforehand. Starting and destruction wait for
 * a step, and Take then gives the trace since the last call.
 */
#include "engine/scene/persistent.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "support/probe.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Life = ProbeTest;

constexpr const char* kFamily = "{name: A, Probe: {partner: B}, children: [{name: B, Probe: {}}]}";

TEST_F(Life, CreationIsImmediateAndStartWaitsForTheNextStep) {
  Spawn(kFamily).Require<Probe>().notesUpdates = true;
  EXPECT_EQ(Take(), (Trace{"A.create", "A.enable", "B.create", "B.enable"}));
  Step(2);
  // Both starts come before the first update; B's updates are missing because notesUpdates was set
  // on A alone.
  EXPECT_EQ(Take(), (Trace{"A.start", "B.start", "A.update", "A.late", "A.update", "A.late"}));
}

TEST_F(Life, TheFirstComponentCreatedCanReachTheLast) {
  // B answers before its own create has run: the whole family exists and its references are filled
  // in before the first callback.
  Probe::hooks["A.create"] = [] { The<Probe>("A").partner->Send("Ping"); };
  Spawn(kFamily);
  EXPECT_EQ(Take(), (Trace{"A.create", "B.ping", "A.enable", "B.create", "B.enable"}));
}

TEST_F(Life, NothingRunsUntilFirstActiveAndStartRunsOnce) {
  SceneObject& object = Spawn("{name: A, active: false, Probe: {enabled: false}}");
  Step();
  EXPECT_EQ(Take(), Trace{});
  object.SetActive(true);
  Step();
  // Being active is enough for create, even with the component disabled; enable and start wait for
  // SetEnabled.
  EXPECT_EQ(Take(), Trace{"A.create"});
  object.Require<Probe>().SetEnabled(true);
  Step();
  object.SetActive(false);
  Step();
  object.SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Trace{"A.enable", "A.start", "A.disable", "A.enable"}));
}

TEST_F(Life, WhatIsSpawnedMidStepIsNotUpdatedBeforeItsStart) {
  SpawnStarted("{name: A, Probe: {}}").Require<Probe>().notesUpdates = true;
  // Acts in the first step only, as the trace shows a single N. N gets neither update nor late in
  // that step, and its start opens the next one.
  Probe::hooks["A.update"] = [this] { Spawn("{name: N, Probe: {}}").Require<Probe>().notesUpdates = true; };
  Step(2);
  EXPECT_EQ(Take(), (Trace{"A.update", "N.create", "N.enable", "A.late", "N.start", "A.update", "N.update", "A.late",
                           "N.late"}));
}

TEST_F(Life, DestructionWaitsForTheEndOfTheStepAndEmptiesHandles) {
  const Ref<SceneObject> parent = SpawnStarted(kFamily);
  const Ref<Probe> child = The<Probe>("B");
  // Children go before their parent, so a child's destroy can still reach it.
  Probe::hooks["B.destroy"] = [&] { EXPECT_EQ(parent->Name(), "A"); };
  child->Object().Destroy();
  parent->Destroy();
  // A second request changes nothing: the trace holds one disable and one destroy for each object.
  parent->Destroy();
  EXPECT_TRUE(parent && child);
  Step();
  EXPECT_EQ(Take(), (Trace{"B.disable", "B.destroy", "A.disable", "A.destroy"}));
  EXPECT_FALSE(parent || child);
}

TEST_F(Life, CallbacksMaySwitchReparentAndDestroy) {
  const Ref<SceneObject> other = SpawnStarted("{name: Other}");
  // Runs before B's turn, so B's create is put off until it is switched on again below.
  Probe::hooks["A.create"] = [] { Named("B").SetActive(false); };
  Probe::hooks["A.start"] = [&] {
    // Moving B out of A first saves it from A's destruction. It goes in the same step all the
    // same, because A.destroy then destroys its new parent.
    Named("B").SetParent(other);
    Named("B").SetActive(true);
    Named("A").Destroy();
  };
  Probe::hooks["A.destroy"] = [&] { other->Destroy(); };
  Spawn(kFamily);
  Step();
  EXPECT_EQ(Take(), (Trace{"A.create", "A.enable", "A.start", "B.create", "B.enable", "B.start", "A.disable",
                           "A.destroy", "B.disable", "B.destroy"}));
  EXPECT_FALSE(other);
}

TEST_F(Life, FollowingAnEmptyHandleIsALoggedError) {
  Probe::hooks["A.start"] = [] { The<Probe>("A").partner->SetActive(false); };
  Spawn("{name: A, Probe: {}}");
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("Probe on A: followed an empty reference to SceneObject"));
}

TEST_F(Life, MessagesReachEveryReceiverAndConvertTheirArgument) {
  SceneObject& object = SpawnStarted("{name: A, Probe: [{}, {enabled: false}]}");
  object.Send("Count", "7");
  object.Send("Ping", 3);
  // The disabled Probe receives messages too, the text "7" becomes a number, and Ping drops an
  // argument it has no use for.
  EXPECT_EQ(Take(), (Trace{"A.7", "A.7", "A.ping", "A.ping"}));

  object.Send("Missing");
  object.Send("Count", "seven");
  object.SetActive(false);
  object.Send("Ping");
  // "seven" is reported twice, once for each of the two receivers.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no receiver for Missing"), HasSubstr("not a whole number"),
                                        HasSubstr("not a whole number"), HasSubstr("inactive")));
}

TEST_F(Life, ACloneOfALiveObjectPointsIntoItselfAndStillOutside) {
  SceneObject& root = SpawnStarted(R"(
    Probe: {}
    children: [{name: Item, Probe: {partner: Inner, others: [Inner, ..]}, children: [{name: Inner, Probe: {}}]}])");
  // Changed after loading, so the clone shows whether it was copied from the live object or built
  // again from the description.
  The<Probe>("Item").amount = 5;
  SceneObject& clone = Named("Item").Instantiate(&root);
  const Probe& probe = clone.Require<Probe>();
  EXPECT_EQ(probe.amount, 5);
  EXPECT_EQ(probe.partner, clone.Children().at(0));
  EXPECT_EQ(probe.others.at(0), clone.Children().at(0)->Get<Probe>());
  // The reference to ".." leads out of the cloned part, so it still means the original root,
  // unlike the two to Inner.
  EXPECT_EQ(probe.others.at(1), root.Get<Probe>());
}

struct Service final : Persistent<Service> {
  static constexpr const char* kObjectName = "Service";
};

TEST_F(Life, AHeldLoadReplacesTheSceneOnlyWhenAllowedAndSparesServices) {
  // Has to come before the scenes load, since an unregistered component name is a loading error.
  Register<Service>();
  WriteContent("Scenes/One.yaml", "{name: One, Probe: {}, children: [{name: First, Service: {}}]}");
  WriteContent("Scenes/Two.yaml", "{name: Two, Probe: {}, children: [{name: Second, Service: {}}]}");
  Scenes::Get().SetList({"Scenes/One", "Scenes/Two"});
  Scenes::Get().Load("One");
  Step(2);
  Take();

  const auto load = Scenes::Get().LoadAsync(1);
  load->allowActivation = false;
  Step(5);
  // A load that is held back stops at 0.9, with the old scene still active and running.
  EXPECT_EQ(load->progress, 0.9F);
  EXPECT_EQ(Scenes::Get().ActiveName(), "One");
  load->allowActivation = true;
  Step(2);
  EXPECT_TRUE(load->isDone);
  // The old scene is completely gone before anything in the new one is created.
  EXPECT_EQ(Take(), (Trace{"One.disable", "One.destroy", "Two.create", "Two.enable", "Two.start"}));
  // First outlives the scene it was loaded with, and Second gives way because an instance already
  // exists.
  EXPECT_EQ(Service::Instance().Object().Name(), "First");
  EXPECT_EQ(SceneObject::Find("Second"), nullptr);
}

TEST_F(Life, RectanglesFollowTheirAnchorsWhenTheScreenChangesShape) {
  Spawn(R"(
    children:
      - {name: Corner, anchor: top-right, pivot: top-right, at: [-10, -20], size: 100}
      - {name: Framed, inset: [10, 20, 30, 40]}
      - {name: Turned, size: 100, scale: 2, rotation: 90, children: [{name: Arm, at: [50, 0], size: [40, 10]}]})");
  // The screen starts at 1440 by 2560, so the right edge is 1440 - 10 = 1430 and the top 2560 - 20
  // = 2540.
  EXPECT_EQ(Named("Corner").WorldBounds(), (Rect{{1330, 2440}, {1430, 2540}}));
  host->GetEngine().SetWindowSize({1000, 1000});
  // A square window would need a width of 2560, but the shape stops widening at 3:4; the narrow
  // window at the end stops at 3:7 in the same way.
  EXPECT_EQ(Screen::Size(), Vec2(1920, 2560));
  EXPECT_EQ(Named("Corner").WorldBounds(), (Rect{{1810, 2440}, {1910, 2540}}));
  // The insets run left, top, right, bottom: 1920 - 30 = 1890 and 2560 - 20 = 2540.
  EXPECT_EQ(Named("Framed").WorldBounds(), (Rect{{10, 40}, {1890, 2540}}));
  // Turned is centred on (960, 1280). Its scale makes Arm's offset 100 and the rotation points it
  // upwards, to (960, 1380). Arm's 40 by 10 becomes 20 wide and 80 high, covering x from 950 to
  // 970 and y from 1340 to 1420.
  EXPECT_TRUE(Named("Arm").Contains({960, 1415}));
  EXPECT_FALSE(Named("Arm").Contains({975, 1380}));

  Named("Arm").SetParent(&Named("Corner"));
  // A new parent leaves the object where it was on the screen.
  EXPECT_LT(glm::distance(Named("Arm").Position(), Vec2(960, 1380)), 0.01F);
  EXPECT_EQ(Screen::SizeFor({100, 900}), Vec2(1440, 3360));
}

}  // namespace
}  // namespace oona
