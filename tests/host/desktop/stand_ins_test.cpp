#include "app/services/gyro_sensor.h"
#include "data/global.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"
#include "host/common/shake.h"
#include "host/desktop/desktop_motion.h"
#include "host/desktop/house_ads.h"
#include "host/desktop/keyboard.h"
#include "host/desktop/step_pacer.h"
#include "host/desktop/wheel_pinch.h"
#include "support/engine_test.h"

namespace oona {
namespace {

using ::testing::ElementsAre;

/// Measures a pinch as the game's zooms do: against the distance at the first drag event.
class Probe final : public Component, public DragHandler, public ClickHandler {
 public:
  // Registered by name, because the shake event further down calls the method by its name.
  static void Describe(Type<Probe>& type) { type.Method("Shaken", &Probe::Shaken); }

  void OnDrag(const PointerEvent& /*event*/) override {
    // at() throws with fewer than two touches, so a drag with a single finger would fail the test
    // loudly.
    const auto& touches = Input::Get().Touches();
    const float distance = glm::distance(touches.at(0).position, touches.at(1).position);
    // 0 means that no pinch is under way. OnEndDrag restores it, so each pinch measures from its
    // own start.
    if (startDistance == 0) startDistance = distance;
    zoom = distance / startDistance;
  }
  void OnEndDrag(const PointerEvent& /*event*/) override { startDistance = 0; }
  void OnPointerClick(const PointerEvent& /*event*/) override { ++clicks; }
  void Shaken() { ++shakes; }

  float startDistance = 0;
  float zoom = 1;
  int clicks = 0;
  int shakes = 0;
};

class StandIns : public EngineTest {
 protected:
  StandIns() {
    // The type must be registered before the scene text can name it.
    Register<Probe>();
    probe = Spawn("{size: 120, Image: {}, Probe: {}}").Get<Probe>();
  }

  void Send(SDL_EventType type, SDL_Keycode key) {
    keyboard.Handle({.key = {.type = static_cast<Uint32>(type), .keysym = {.sym = key}}});
  }

  Keyboard keyboard;
  Ref<Probe> probe;
};

TEST_F(StandIns, TheWheelPinchesWhatIsUnderThePointerAndLeavesWithoutAClick) {
  WheelPinch pinch;
  // Five notches one way double the distance between the fingers, and five the other way halve it.
  for (const float notches : {5.0F, -5.0F}) {
    pinch.Turn(probe->Object().Position(), notches);
    for (int step = 0; step < Time::kStepsPerSecond; ++step) {
      // The pinch moves its fingers before the engine's step, which then sees them in their new
      // place.
      pinch.Advance();
      Step();
    }
    EXPECT_NEAR(probe->zoom, notches > 0 ? 2 : 0.5, 0.02);
    // Back at 0 only if the drag was properly ended, and not merely abandoned when the touches
    // vanished.
    EXPECT_EQ(probe->startDistance, 0);
    EXPECT_EQ(Input::Get().TouchCount(), 0);
  }
  EXPECT_EQ(probe->clicks, 0);
}

TEST_F(StandIns, EachTiltKeyPassesTheStrictestThresholdOfItsDirection) {
  const std::pair<SDL_Keycode, Vec3> cases[] = {
      {SDLK_LEFT, {-1, 0, 0}}, {SDLK_RIGHT, {1, 0, 0}},   {SDLK_UP, {0, -1, 0}},
      {SDLK_DOWN, {0, 1, 0}},  {SDLK_PAGEUP, {0, 0, -1}}, {SDLK_PAGEDOWN, {0, 0, 1}},
  };
  DesktopMotion motion;
  const auto holdHalfASecond = [&] {
    for (int step = 0; step < 30; ++step) motion.Advance(keyboard.Poll().tilt, false);
  };
  for (const auto& [key, direction] : cases) {
    Send(SDL_KEYDOWN, key);
    holdHalfASecond();
    // The dot product is the part of the acceleration along the key's direction. For the left key,
    // x must fall below -1, and after the release it must return above -0.9.
    EXPECT_GT(glm::dot(motion.Acceleration(), direction), 1) << key;
    Send(SDL_KEYUP, key);
    holdHalfASecond();
    EXPECT_LT(glm::dot(motion.Acceleration(), direction), 0.9) << key;
  }
}

TEST_F(StandIns, TheBriefestPressOfSIsAShakeForTheDullestSensorWheneverItSamples) {
  probe->Object().AddComponent<GyroSensor>().SetShakeEvent(120, &probe->Object(), "Shaken");
  DesktopMotion motion;
  motion.SetGyroscopeEnabled(true);
  for (int phase = 0; phase < 6; ++phase) {
    // Pressed and released before the first Poll, so the keyboard has to remember a press that is
    // already over.
    Send(SDL_KEYDOWN, SDLK_s);
    Send(SDL_KEYUP, SDLK_s);
    // The extra step makes the count odd. A sensor that samples every second step, for example,
    // meets the next press one step later in its rhythm.
    for (int step = 0; step < 2 * kShakeSteps + 1; ++step) {
      motion.Advance({0, 0, 0}, keyboard.Poll().shakes);
      host->motion.userAcceleration = motion.UserAcceleration();
      Step();
    }
    // The exchange also resets the counter for the next phase.
    EXPECT_THAT(std::exchange(probe->shakes, 0), ::testing::AllOf(::testing::Ge(4), ::testing::Le(6))) << phase;
  }
}

TEST_F(StandIns, KeysOnlyEditWhileAFieldHasTheFocus) {
  Tap(Spawn("{size: 400, Image: {}, InputField: {label: Label}, children: [{name: Label, Text: {}}]}"));
  for (const SDL_Keycode key : {SDLK_s, SDLK_b, SDLK_LEFT}) Send(SDL_KEYDOWN, key);
  // The same keys would shake, blow and tilt if the field were not being edited.
  const Keyboard::StandIns typing = keyboard.Poll();
  EXPECT_FALSE(typing.shakes || typing.blows || typing.tilt.x != 0);

  // Return ends the editing, and the step lets that take effect before the next key.
  Send(SDL_KEYDOWN, SDLK_RETURN);
  Step();
  Send(SDL_KEYDOWN, SDLK_b);
  EXPECT_TRUE(keyboard.Poll().blows);
}

TEST_F(StandIns, TheHouseAdRewardsOnlyThoseWhoWatchItOut) {
  using enum AdEvent;
  HouseAds ads;
  // Plays one ad for a second longer than it lasts and returns its events in order. The tap at
  // step 30 aims at the probe beneath the ad, which must not receive it.
  const auto watch = [&](bool closesEarly) {
    std::vector<AdEvent> events;
    const auto ad = ads.Load({}, [&](AdEvent event) { events.push_back(event); });
    Step();
    ad->Show();
    for (int step = 0; step < (HouseAds::kSeconds + 1) * Time::kStepsPerSecond; ++step) {
      if (step == 30) Tap(probe->Object());
      if (step == 60 && closesEarly) Tap("CloseAd");
      Step();
      ads.Advance();
    }
    return events;
  };
  EXPECT_THAT(watch(true), ElementsAre(Loaded, Opening, Closed));
  EXPECT_THAT(watch(false), ElementsAre(Loaded, Opening, EarnedReward, Closed));
  EXPECT_EQ(probe->clicks, 0) << "a tap went through the ad";
}

// The game grants a reward, and changes its screen, only a while after it has heard that the ad is over:
// until then the ad stays, so that what it covered does not show again for a moment in between. Closed early,
// there is nothing to wait for.
TEST_F(StandIns, AWatchedHouseAdStaysUntilTheGameHasAnsweredItsReward) {
  HouseAds ads;
  for (const bool closesEarly : {false, true}) {
    // Declared outside the loop below so that the callback can note the step at which Closed
    // arrives.
    int step = 0;
    int closedAt = -1;
    const auto ad = ads.Load({}, [&](AdEvent event) {
      if (event == AdEvent::Closed) closedAt = step;
    });
    Step();
    ad->Show();
    int goneAt = -1;
    for (; step < (HouseAds::kSeconds + 2) * Time::kStepsPerSecond; ++step) {
      if (step == 60 && closesEarly) Tap("CloseAd");
      Step();
      ads.Advance();
      // Keeps only the first step at which the ad no longer shows.
      if (!ads.IsShowing() && goneAt < 0) goneAt = step;
    }
    ASSERT_GE(closedAt, 0);
    if (closesEarly) {
      // The ad goes in the very step in which it is tapped away.
      EXPECT_EQ(goneAt, 60);
    } else {
      // The answer comes at the end of the step that delivered the end, and the wait begins there.
      const int answeredAt = closedAt + static_cast<int>(Global::DELAY_ADS_RESULT * Time::kStepsPerSecond) + 1;
      EXPECT_GT(goneAt, answeredAt);
      EXPECT_LT(goneAt, answeredAt + 10) << "the ad lingers";
    }
  }
}

TEST(StepPacer, RunsSixtyStepsASecondOnAnyDisplayAndForgetsAStall) {
  for (const int rate : {30, 50, 60, 75, 144, 240}) {
    StepPacer pacer;
    int steps = 0;
    // Ten seconds of frames. At 30 Hz each frame owes two steps, at 240 Hz only every fourth owes
    // one, and rounding must not lose or add any over the whole run.
    for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.StepsDue(StepPacer::Duration(1.0 / rate));
    EXPECT_EQ(steps, 600) << rate;
    // An hour would be 216000 steps. The pacer must drop nearly all of them.
    EXPECT_LT(pacer.StepsDue(std::chrono::hours(1)), 10);
  }
}

}  // namespace
}  // namespace oona
