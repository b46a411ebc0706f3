/*
 * Drives touch, pinch and tilt input against one large object, and counts what reaches the log.
 * BuildPad wires the key "K" to a ping, so a gesture component given that key shows its success as
 * one trace entry. Reading the trace also clears it, so a count covers just the time since the
 * previous read. Many tests first provoke a case that must stay silent, and then repeat the
 * gesture properly to show that the component still works.
 */
#include "blocks/blocks_test.h"
#include "blocks/gestures/slide_obj.h"
#include "engine/engine.h"
#include "engine/ui/input.h"

namespace oona {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Gestures : public Blocks {
 protected:
  /// One large object, `Pad`, with those components. It pings the log when the key "K" is fired on it.
  void BuildPad(const std::string& components, const std::string& others = "{}", const std::string& sql = "") {
    // The other objects are joined to the pad with a comma, so they may not be an empty string;
    // "{}" stands in as an object without fields.
    Build(others +
              ", {name: Pad, size: 1000, Image: {}, EventTargetAction: {keyID: K}, "
              "ObjectAction: {keyID: K, target: Log, targetMethod: Ping}, " +
              components + "}",
          sql);
  }
  // Counts whatever is in the trace, notes as well as pings, and empties it. A second call right
  // after the first returns 0.
  static size_t Pings() { return Take().size(); }

  // No frame runs between pausing and resuming, so a gesture has to be cancelled by the pause
  // itself; the two steps then let the results settle.
  void PauseAndResume() const {
    Engine::Get().SetPaused(true);
    Engine::Get().SetPaused(false);
    Step(2);
  }
};

TEST_F(Gestures, TwoFingersOnAnItemCollectItOnce) {
  BuildPad("ActionObj: {}, InventoryAction: {inventoringStyle: DragEnd, invenThumb: Sprites/UI/Coin}", "{}",
           "UPDATE GameState SET UseInven = 1");
  Down(At(-100, 0), 0);
  Down(At(100, 0), 1);
  Up(0);
  Up(1);
  Step();
  EXPECT_EQ(CountOf("ItemPad"), 1);
}

// The fingers are 800 apart and move just 90 each. Were they read as one pointer, the jumps
// between them would pass both the 300 of the slide and the 900 of the rub.
TEST_F(Gestures, ASecondFingerIsNeitherASwipeNorARub) {
  BuildPad(R"(SlideObj: {direction: Horizontal, needDistance: 300, targetKey: K},
              RubAction: {needDistance: 900, target: Log, methodName: Note, methodValue: rubbed, isEventEnd: true})");
  Down(At(-400, 0), 0);
  Down(At(400, 0), 1);
  for (const float y : {30, 60, 90}) {
    Move(At(-400, y), 0);
    Move(At(400, y), 1);
  }
  Up(0);
  Up(1);
  EXPECT_THAT(Take(), IsEmpty());

  Down(At(-400, 0));
  // One finger covers 5 * 800 = 4000 and ends 800 to the right of its start, enough for both
  // gestures. The rub is noted once, because isEventEnd ends it, and before the ping of the slide.
  for (const float x : {400, -400, 400, -400, 400}) Move(At(x, 0));
  Up();
  EXPECT_THAT(Take(), ElementsAre("Log.rubbed", "Log.ping"));
}

// The drag of 300 is beyond the slide's 100, so without the cancelling both the drag key and the
// slide could fire. The tap afterwards shows that the object still responds.
TEST_F(Gestures, APauseInMidDragPutsTheObjectBackAndActsOnNothing) {
  BuildPad("ActionObj: {dragKey: K}, SlideObj: {needDistance: 100, targetKey: K}");
  Down("Pad");
  Move(At(300, 0));
  PauseAndResume();
  EXPECT_EQ(Pings(), 0U);
  EXPECT_EQ(Named("Pad").Position(), At(0, 0));
  Tap("Pad");
  EXPECT_EQ(Pings(), 1U);
}

TEST_F(Gestures, APauseInMidDragKeepsAnItemInTheBar) {
  BuildPad("InventoryItemTarget: {}",
           "{name: K, InventoryAction: {invenThumb: Sprites/UI/Coin}, InventorySetter: {setterItems: .}}",
           "UPDATE GameState SET UseInven = 1");
  Wait(0.5F);
  Down("ItemK");
  Move("Pad");
  ASSERT_EQ(CountOf("HeldItem"), 1);
  PauseAndResume();
  EXPECT_EQ(CountOf("HeldItem"), 0);
  EXPECT_EQ(Pings(), 0U);
  // The same item can be dragged again and is accepted, so the cancelled drag neither used it up
  // nor left it stuck in the hand.
  Drag("ItemK", "Pad");
  EXPECT_EQ(Pings(), 1U);
}

TEST_F(Gestures, AHoldEndsWithItsFingerOrTheBlocker) {
  BuildPad(R"(ActionObj: {isFixedObj: true, clickKey: None, isCompactClickAction: true},
              LongPressAction: {triggerTime: 1, triggerRange: 100, eventKey: K})");
  // Three seconds hold the trigger time of 1 three times over, yet the hold fires once.
  Hold("Pad", 3);
  EXPECT_EQ(Pings(), 1U);

  // The pad reaches 500 from its centre, so the finger starts inside and lifts outside. The move
  // of 40 is within triggerRange, which leaves the lift as the reason for ending the hold.
  Drag(At(480, 0), At(520, 0));
  Wait(2);
  EXPECT_EQ(Pings(), 0U) << "let go beside the object";

  Down("Pad");
  Stage().ScreenBlock();
  Wait(2);
  EXPECT_EQ(Pings(), 0U) << "blocked";
}

TEST_F(Gestures, AHoldAndADieTellTheirContentNothingOfHowTheyStopped) {
  // A hold that comes to nothing, and a die let go by a straying finger, do so without a word: content
  // shows them through the pointer's own events.
  const std::pair<const char*, const char*> fields[] = {
      {"LongPressAction: {onPress: Log.Ping}", "LongPressAction has no field \"onPress\""},
      {"LongPressAction: {onStop: Log.Ping}", "LongPressAction has no field \"onStop\""},
      {"ShakeDiceGameSensor: {onStop: Log.Ping}", "ShakeDiceGameSensor has no field \"onStop\""},
  };
  for (const auto& [line, complaint] : fields) {
    EXPECT_THAT(LoadError(std::string("name: Pad\n") + line), ::testing::HasSubstr(complaint));
  }
}

TEST_F(Gestures, ASlideThatIsSwitchedOffInItsClipCanSlideAgain) {
  // Without an animator, the clip never answers.
  BuildPad("ActionObj: {isFixedObj: true}, SlideObj: {needDistance: 100}, PlayAction: {}");
  Drag("Pad", At(300, 0));
  Step();
  // Confirms that the slide is still pending; otherwise the check after re-enabling would prove
  // nothing.
  ASSERT_TRUE(The<SlideObj>("Pad").IsSlide());
  Named("Pad").SetActive(false);
  Named("Pad").SetActive(true);
  EXPECT_FALSE(The<SlideObj>("Pad").IsSlide());
}

// Two taps 0.6 seconds apart do not add up to a knock. The five quick ones do, and isResultEnd
// keeps the result to one ping.
TEST_F(Gestures, KnocksCountOnlyInQuickSuccessionAndMayEnd) {
  BuildPad("ActionObj: {isFixedObj: true, clickKey: None}, KnockAction: {targetKeyID: K, isResultEnd: true}");
  Tap("Pad");
  Wait(0.6F);
  Tap("Pad");
  EXPECT_EQ(Pings(), 0U);
  for (int i = 0; i < 5; ++i) Tap("Pad");
  EXPECT_EQ(Pings(), 1U);
}

TEST_F(Gestures, APinchFiresOnceOnEnteringItsZoneAndStopsAtItsClamp) {
  BuildPad(R"(ZoomAction: {zoomTarget: Ball, minZoomRate: 0.5, maxZoomRate: 2, minTargetRate: 0.6, minTargetKey: K})",
           "{name: Ball, size: 200}");
  // A single finger is no pinch, however far it moves.
  Drag(At(-400, 0), At(400, 0));
  EXPECT_EQ(Named("Ball").Size().x, 200);
  // The ball starts at 200, so its limits are 200 * 0.5 = 100 and 200 * 2 = 400. The zone begins
  // at 200 * 0.6 = 120, which the ball crosses on its way down to 100.
  Pinch(At(0, 0), 900, 100);
  EXPECT_EQ(Named("Ball").Size().x, 100);
  EXPECT_EQ(Pings(), 1U);
  Pinch(At(0, 0), 100, 900);
  EXPECT_EQ(Named("Ball").Size().x, 400);
  // Opening the pinch left the zone without a ping, so closing it again counts as a new entry.
  Pinch(At(0, 0), 900, 100);
  EXPECT_EQ(Pings(), 1U);
}

// The pad starts inactive, so its first enabling happens after Build has cleared the trace. The
// ball is at rate 1, which already meets maxTargetRate. The other zone has no key here, so the
// pings come from the upper one.
TEST_F(Gestures, APinchThatStartsInAZoneHasEnteredItOnItsFirstEnabling) {
  Build(R"({name: Ball, size: 200},
           {name: Pad, active: false, size: 1000, Image: {}, EventTargetAction: {keyID: K},
            ObjectAction: {keyID: K, target: Log, targetMethod: Ping},
            ZoomAction: {zoomTarget: Ball, minZoomRate: 0.5, maxZoomRate: 2, minTargetRate: 0.7,
                         maxTargetRate: 1, maxTargetKey: K}})");
  Named("Pad").SetActive(true);
  EXPECT_EQ(Pings(), 1U);
  Pinch(At(0, 0), 500, 900);
  EXPECT_EQ(Pings(), 0U) << "still in the zone";
  Pinch(At(0, 0), 900, 300);
  Pinch(At(0, 0), 300, 900);
  EXPECT_EQ(Pings(), 1U) << "back in the zone";
}

// The first two tilts last 1.4 seconds together, more than the delay of 1, but levelling out
// between them starts the count afresh. The third lasts long enough and fires once.
TEST_F(Gestures, ATiltMustBeHeldWithoutABreak) {
  BuildPad("PitchAction: {direction: Right, targetKeyID: K, sensorRate: 0.3, sensorResultDelay: 1, isActionEnd: true}");
  for (const auto& [seconds, pings] : {std::pair{0.7F, 0U}, {0.7F, 0U}, {2.0F, 1U}}) {
    host->motion.acceleration = {1, 0, 0};
    Wait(seconds);
    host->motion.acceleration = {0, -1, 0};
    Wait(0.2F);
    EXPECT_EQ(Pings(), pings);
  }
}

TEST_F(Gestures, TwoFingersOnTheHudOpenOnePopup) {
  Build("{}");
  Down("BtnHint", 0);
  Down("BtnHint", 1);
  // Both lifts are queued before any time passes, so neither click has opened the popup by the
  // time the other is queued.
  for (const int finger : {0, 1}) Input::Get().QueueTouch({finger, TouchPhase::Ended, Named("BtnHint").Position()});
  Wait(1);
  EXPECT_THAT(OpenPopups(), ElementsAre("HintPop"));
}

}  // namespace
}  // namespace oona
