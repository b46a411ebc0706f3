/*
 * Checks which object receives a touch and in what order its handlers are called. Probe components
 * write the object's name and the event into one shared list, so the order can be compared across
 * objects. Most tests press an item inside a draggable list, where a press must turn into either a
 * click on the item or a drag of the list.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kCenter{720, 1280};

// Outlives each test, so the fixture's constructor clears it.
std::vector<std::string> heard;

struct Probe : Component {
  void Note(const char* what) const { heard.push_back(Object().Name() + " " + what); }
};

struct PressProbe final : Probe, PressHandler, ClickHandler {
  void OnPointerDown(const PointerEvent& /*event*/) override { Note("down"); }
  void OnPointerUp(const PointerEvent& /*event*/) override { Note("up"); }
  void OnPointerClick(const PointerEvent& /*event*/) override { Note("click"); }
};

struct DragProbe final : Probe, DragHandler {
  void OnBeginDrag(const PointerEvent& /*event*/) override { Note("begin"); }
  void OnDrag(const PointerEvent& event) override {
    // Code that asks Input during a handler must see the same position as the event carries.
    EXPECT_EQ(Input::Get().PointerPosition(), event.position);
    Note("drag");
  }
  void OnEndDrag(const PointerEvent& /*event*/) override { Note("end"); }
};

class PointerTest : public EngineTest {
 protected:
  PointerTest() {
    heard.clear();
    Register<PressProbe, DragProbe>();
  }

  static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  void SpawnItemInList() {
    Spawn(R"(
name: List
DragProbe: {}
children:
  - {name: Item, size: 400, PressProbe: {}, children: [{name: Icon, Image: {}}]}
)");
  }
};

TEST_F(PointerTest, AReleaseRunsUpThenClickThenEndOfDragOnEveryHandler) {
  Spawn("{name: Toy, size: 400, Image: {}, PressProbe: {}, DragProbe: [{}, {enabled: false}, {}]}");
  // The toy is still under the finger after 100 units, so the drag does not cost it the click. Of
  // the three drag probes the disabled one stays silent.
  Drag(kCenter, kCenter + Vec2(100, 0), 0);
  EXPECT_THAT(Heard(), ElementsAre("Toy down", "Toy begin", "Toy begin", "Toy drag", "Toy drag", "Toy up", "Toy click",
                                   "Toy end", "Toy end"));
}

TEST_F(PointerTest, AListTakesTheFingerFromItsItemOnlyPastTheThreshold) {
  SpawnItemInList();
  // 15 units stay under the threshold and 25 pass it. Past it the item is released first, without
  // a click, and only then does the list begin.
  Drag("Icon", kCenter + Vec2(15, 0));
  EXPECT_THAT(Heard(), ElementsAre("Item down", "Item up", "Item click"));
  Drag("Icon", kCenter + Vec2(25, 0), 0);
  EXPECT_THAT(Heard(), ElementsAre("Item down", "Item up", "List begin", "List drag", "List end"));

  // With the item's handler disabled, the press goes on up to the next one.
  The<PressProbe>("Item").SetEnabled(false);
  Named("List").AddComponent<PressProbe>();
  Tap("Icon");
  EXPECT_THAT(Heard(), ElementsAre("List down", "List up", "List click"));
}

TEST_F(PointerTest, LettingGoElsewhereIsNoClick) {
  Spawn("{name: Toy, size: 400, Image: {}, PressProbe: {}}");
  Drag("Toy", {10, 10});
  EXPECT_THAT(Heard(), ElementsAre("Toy down", "Toy up"));
}

TEST_F(PointerTest, TapsWithinOneStepAreAllHandledAndSeen) {
  SpawnItemInList();
  // Two whole taps are queued before a step can separate them.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    Input::Get().QueueTouch({0, phase, kCenter});
  }
  PressKey(Key::Back);
  EXPECT_THAT(Heard(), ElementsAre("Item down", "Item up", "Item click", "Item down", "Item up", "Item click"));
  // Both taps used finger 0, so there is one touch, and it can be seen until the next step
  // although it has ended.
  EXPECT_EQ(Input::Get().TouchCount(), 1);
  EXPECT_TRUE(Input::Get().IsBackReleased());
  Step();
  EXPECT_EQ(Input::Get().TouchCount(), 0);
  EXPECT_FALSE(Input::Get().IsBackReleased());
}

TEST_F(PointerTest, TouchesKeepTheirOrderOfArrival) {
  Down({1, 1}, 0);
  Down({2, 2}, 7);
  Up(0);
  // Finger 0 comes back as a new touch, so it now stands behind finger 7.
  Down({3, 3}, 0);
  ASSERT_EQ(Input::Get().TouchCount(), 2);
  EXPECT_EQ(Input::Get().Touches()[0].finger, 7);
  EXPECT_EQ(Input::Get().Touches()[1].position, Vec2(3, 3));
}

TEST_F(PointerTest, APauseEndsEveryTouchWithoutAClick) {
  SpawnItemInList();
  Down("Item", 0);
  Down("Item", 1);
  // Finger 1 drags the list while finger 0 still holds the item, so the pause has one of each to
  // end.
  Move(kCenter + Vec2(50, 0), 1);
  Heard();
  host->GetEngine().SetPaused(true);
  EXPECT_THAT(Heard(), ElementsAre("Item up", "List end"));
  host->GetEngine().SetPaused(false);
  // The pause has already ended this touch, so lifting the finger must raise nothing more.
  Up(0);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(Input::Get().TouchCount(), 0);
}

TEST_F(PointerTest, ObjectsMayVanishInMidGesture) {
  SpawnItemInList();
  Down("Item");
  Named("Item").Destroy();
  Step();
  // The pressed item is gone and gets no release, but the list can still begin its drag.
  Move(kCenter + Vec2(50, 0));
  Named("List").Destroy();
  Step();
  // With the list gone as well, the rest of the gesture reaches nobody, not even as an end.
  Move(kCenter);
  Up();
  EXPECT_THAT(Heard(), ElementsAre("Item down", "List begin", "List drag"));
}

TEST_F(PointerTest, HitTestListsWhatTakesInputTopmostFirst) {
  Spawn(R"(
name: Back
Image: {}
children:
  - {name: Turned, at: [200, 200], size: [800, 20], rotation: 45, Image: {}}
  - {name: Unturned, at: [200, 200], size: [800, 20], Image: {}}
  - {name: Grown, at: [200, 0], size: 100, scale: [-5, 1], Image: {}}
  - {name: Flat, size: 100, scale: 0, Image: {}}
  - {name: Window, at: [200, 0], size: 100, Mask: {}, children: [{name: Masked, size: 900, Image: {}}]}
  - {name: Ghost, CanvasGroup: {blocksRaycasts: false}, children: [{name: InGhost, Image: {}}]}
  - {name: Faded, CanvasGroup: {alpha: 0, interactable: false}, Image: {}}
  - {name: Decor, Image: {raycastTarget: false}, children: [{name: InDecor, Image: {}}]}
  - {name: Disabled, Image: {enabled: false}}
  - {name: Inactive, active: false, Image: {}}
  - {name: Doomed, Image: {}}
  - {name: Label, Text: {text: a}}
)");
  // No step follows, so the object must be passed over while it still awaits destruction.
  Named("Doomed").Destroy();
  std::vector<std::string> names;
  for (const SceneObject* hit : HitTest(kCenter)) names.push_back(hit->Name());
  EXPECT_THAT(names, ElementsAre("InDecor", "Faded", "Grown", "Turned", "Back"));
}

}  // namespace
}  // namespace oona
