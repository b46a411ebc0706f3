/*
 * Checks how a scroll view moves its content under drags, throws, the wheel and positions set by
 * code. Content is 5000 high in a view of 1000, so the offset runs from 0 at the top to 4000 at
 * the bottom, while the normalised position runs from 1 down to 0. ShrinkingView replaces the step
 * that moves the content, to show that a subclass can turn a drag into something else.
 */
#include "engine/ui/scroll_view.h"

#include "support/engine_test.h"

namespace oona {
namespace {

constexpr Vec2 kCenter{720, 1280};

/// Shrinks its content, in place of moving it, while two fingers are down.
struct ShrinkingView final : ScrollView {
  // Lets content set the inherited fields, such as content and horizontal, on this type too.
  static void Describe(Type<ShrinkingView>& type) { type.Extends<ScrollView>(); }

  void SetContentAnchoredPosition(Vec2 position) override {
    if (Input::Get().TouchCount() < 2) return ScrollView::SetContentAnchoredPosition(position);
    // Each call takes off a fixed 0.01, so the final scale tells how often the view has called.
    content->SetScale(content->Scale() - 0.01F);
  }
};

class ScrollViewTest : public EngineTest {
 protected:
  /// A view 1000 high of content 5000 high, at its top.
  ScrollView& SpawnList(const std::string& fields = "") {
    Spawn("{name: List, size: 1000, Image: {}, ScrollView: {content: Content, " + fields +
          "}, children: [{name: Content, anchor: top, pivot: top, size: [1000, 5000]}]}");
    return The<ScrollView>("List");
  }

  static float Scrolled() { return Named("Content").AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisThenCoastsUntilItIsCaught) {
  SpawnList();
  Drag(kCenter, kCenter + Vec2(100, 360));
  // The finger also went 100 sideways, which a vertical view must ignore.
  EXPECT_EQ(Named("Content").AnchoredPosition().x, 0);
  EXPECT_NEAR(Scrolled(), 380, 2);
  Wait(0.2F);
  EXPECT_GT(Scrolled(), 500);

  const float caught = Scrolled();
  Down(kCenter);
  Move(kCenter + Vec2(0, 100));
  // The finger rests before it lifts, so the speed of its last move must be forgotten.
  Wait(0.3F);
  Up();
  Wait(1);
  EXPECT_NEAR(Scrolled(), caught + 100, 0.1F) << "a finger that came to rest throws nothing";
}

TEST_F(ScrollViewTest, ResistsPastAnEndAndSpringsBack) {
  ScrollView& view = SpawnList();
  Down(kCenter);
  Move(kCenter - Vec2(0, 400));
  Wait(0.5F);
  // Past the end the content lags behind: 400 of finger travel moves it only about 180.
  EXPECT_NEAR(Scrolled(), -180, 2);
  EXPECT_GT(view.NormalizedPosition().y, 1);
  Up();
  Wait(1);
  EXPECT_EQ(Scrolled(), 0);

  view.SetVerticalNormalizedPosition(0.1F);
  // Starts at 0.9 * 4000 = 3600. The quick drag throws the content past the end, from where it
  // must settle on it exactly.
  Drag(kCenter, kCenter + Vec2(0, 300), 0.1F);
  Wait(2);
  EXPECT_EQ(Scrolled(), 4000);

  view.elastic = false;
  Drag(kCenter, kCenter + Vec2(0, 300));
  EXPECT_EQ(Scrolled(), 4000);
}

TEST_F(ScrollViewTest, APositionSetBeforeTheFirstStepHoldsForTheFinalSizes) {
  ScrollView& view = SpawnList();
  // A view of scale zero has no extent in the world, so the offset has to come from local sizes.
  Named("List").SetScale({0, 0});
  view.SetVerticalNormalizedPosition(0.25F);
  EXPECT_EQ(Scrolled(), 3000);
  Named("Content").SetSize({1000, 9000});
  Step();
  // The same 0.25 now means 0.75 * (9000 - 1000) = 6000.
  EXPECT_EQ(Scrolled(), 6000);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsUnlessItIsOfNoUse) {
  ScrollView& view = SpawnList();
  Input::Get().QueueWheel(kCenter, -2);
  Wait(1);
  EXPECT_NEAR(Scrolled(), 520, 0.1F);
  // Nine notches back would overshoot the top by far, yet the wheel stops there without a bounce.
  Input::Get().QueueWheel(kCenter, 9);
  Wait(0.1F);
  EXPECT_EQ(Scrolled(), 0);

  EXPECT_TRUE(Input::WheelScrollsAt(kCenter));
  EXPECT_FALSE(Input::WheelScrollsAt({10, 10}));
  view.wheel = false;
  EXPECT_FALSE(Input::WheelScrollsAt(kCenter));
  view.wheel = true;
  // Content shorter than the view leaves nothing to scroll.
  Named("Content").SetSize({1000, 600});
  EXPECT_FALSE(Input::WheelScrollsAt(kCenter));
}

TEST_F(ScrollViewTest, ADragWhoseEndIsNeverPassedOnStillEnds) {
  ScrollView& view = SpawnList();
  // Touches outside the list, so the view gets no events of its own. The handlers are called by
  // hand and OnEndDrag is left out, so only the lifted finger can tell the view that the drag is
  // over.
  Down({10, 10});
  view.OnBeginDrag({});
  view.OnDrag({.delta = {0, -300}});
  Step();
  EXPECT_LT(Scrolled(), 0);
  Up();
  Wait(1);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, AnOverrideIsAskedOnceEveryDragStepAndWhatItScalesStaysInView) {
  Register<ShrinkingView>();
  Spawn(R"(
name: House
size: 1000
Image: {}
ShrinkingView: {content: Content, horizontal: true}
children: [{name: Content, size: 4000}]
)");
  const SceneObject& content = Named("Content");
  The<ScrollView>("House").SetNormalizedPosition({0, 0});
  Down(kCenter, 0);
  Down(kCenter, 1);
  Move(kCenter - Vec2(100, 0), 0);
  Move(kCenter + Vec2(100, 0), 1);
  // With the two moves this makes 50 calls, and 50 * 0.01 takes the scale from 1 to 0.5. The
  // fingers rest meanwhile, so calls must come with each step and not with each movement.
  Step(48);
  EXPECT_NEAR(content.Scale().x, 0.5F, 0.001F);
  // The position was set to the lower left, and that corner must stay in place although the
  // content shrinks.
  EXPECT_LT(glm::distance(content.WorldBounds().min, Named("House").WorldBounds().min), 0.1F);

  Up(0);
  const Vec2 before = content.Position();
  // From 100 to 70 is a move of -30, and the content must follow just that, without a jump from
  // the finger that left.
  Move(kCenter + Vec2(70, 0), 1);
  EXPECT_LT(glm::distance(content.Position(), before - Vec2(30, 0)), 0.1F) << "the other finger pans on from here";
}

}  // namespace
}  // namespace oona
