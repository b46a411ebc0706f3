/*
 * Runs state descriptions written inline through an Animator on object A, whose child B also
 * carries a Probe. Wait and Step move time on; poses are then read from the objects, while events
 * arrive as notes that Take returns and clears. After Play, the first step shows the state at time
 * 0, hence step counts such as 1 + 11.
 */
#include "engine/animation/animator.h"

#include "support/probe.h"

namespace oona {
namespace {

class Animators : public ProbeTest {
 protected:
  Animator& Animate(const std::string& states) {
    return SpawnStarted(
               "{name: A, size: 10, Probe: {}, children: [{name: B, size: 10, Probe: {}}], Animator: " + states + "}")
        .Require<Animator>();
  }
};

TEST_F(Animators, KeysEaseAndReachDescendantsAndFields) {
  Animate("{Go: {keys: {x: {0: 0, 1 in: 100}, B.Probe.amount: {0: 0, 1: 8}, B.active: {0.75: false}}}}");
  Wait(0.5F);
  // Easing in squares the progress: 0.5 * 0.5 * 100 = 25, whereas the plain key for amount is
  // halfway at 4.
  EXPECT_NEAR(Named("A").AnchoredPosition().x, 25, 0.01);
  EXPECT_NEAR(The<Probe>("B").amount, 4, 0.01);
  EXPECT_TRUE(Named("B").IsActive());
  Wait(1);
  EXPECT_EQ(Named("A").AnchoredPosition().x, 100);
  EXPECT_FALSE(Named("B").IsActive());
  EXPECT_FLOAT_EQ(The<Animator>("A").NormalizedTime(), 1.5F);
}

TEST_F(Animators, EventsFireOnceAPassEvenAtTheSeamOfALoop) {
  Animator& animator = Animate(R"({
    Idle: {},
    Loop: {loop: true, events: {0: Note(in), 0.05: B.Count(2), 0.1: Note(out)}},
    Once: {events: {0.1: Ping}, next: Last},
    Last: {events: {0.1: Note(last)}}})");
  animator.Play("Loop");
  // A pass lasts 0.1 seconds, or 6 steps, so 11 steps end at 0.183: one whole pass, then the
  // events at 0 and 0.05 again.
  Step(1 + 11);
  EXPECT_EQ(Take(), (Trace{"A.in", "B.2", "A.out", "A.in", "B.2"}));
  animator.Play("Once");
  Wait(2);
  EXPECT_EQ(Take(), (Trace{"A.ping", "A.last"}));
  animator.PlayFrom("Loop", 0.75F);
  Step(2);
  EXPECT_EQ(Take(), (Trace{"A.out", "A.in"}));
}

TEST_F(Animators, AnEventMayEndItsOwnState) {
  // Ping shares its key with Play(Two) and still fires after the switch, but the later key of One
  // must not.
  Animator& animator = Animate("{One: {events: {0.1: [Play(Two), Ping], 0.2: Note(never)}}, Two: {}}");
  Wait(1);
  EXPECT_EQ(Take(), Trace{"A.ping"});
  EXPECT_TRUE(animator.IsPlaying("Two"));
}

TEST_F(Animators, DisablingPausesAndReactivatingStartsTheDefaultUnlessAnotherIsAskedFor) {
  Animator& animator = Animate("{One: {events: {0.1: Ping}}, Two: {}}");
  animator.SetEnabled(false);
  Wait(1);
  EXPECT_EQ(Take(), Trace{});
  animator.SetEnabled(true);
  Wait(0.1F);
  EXPECT_EQ(Take(), Trace{"A.ping"});

  // "Two" goes first so that the second round finds a state other than the default to replace.
  for (const char* wanted : {"Two", "One"}) {
    Named("A").SetActive(false);
    Named("A").SetActive(true);
    if (wanted == std::string("Two")) animator.Play(wanted);
    Step();
    EXPECT_TRUE(animator.IsPlaying(wanted));
  }
}

TEST_F(Animators, ASharedClipMovesItsObjectFromWhereItIsAndIsUndoneWhenCutShort) {
  WriteContent("Clips/Leap.yaml", "keys: {move: {0: 0, 1: [0, 60]}, grow: {0: 1, 1: 3}}");
  Animator& animator = Animate("{Idle: {}, Leap: {use: Clips/Leap, events: {1: Ping}}}");
  SceneObject& object = Named("A");
  object.SetScale({-1, 1});
  animator.Play("Leap");
  Step(1 + 30);
  object.SetAnchoredX(7);
  EXPECT_NEAR(object.AnchoredPosition().y, 30, 0.01);
  EXPECT_NEAR(object.Scale().x, -2, 0.01);

  // Cutting Leap short takes back its own movement and growth but keeps the 7 set meanwhile; a
  // finished Leap keeps its 60.
  animator.Play("Leap");
  EXPECT_LT(glm::distance(object.AnchoredPosition(), Vec2(7, 0)), 0.01F);
  EXPECT_EQ(object.Scale(), Vec2(-1, 1));
  Wait(2);
  animator.Play("Idle");
  EXPECT_LT(glm::distance(object.AnchoredPosition(), Vec2(7, 60)), 0.01F);
  EXPECT_EQ(Take(), Trace{"A.ping"});
}

}  // namespace
}  // namespace oona
