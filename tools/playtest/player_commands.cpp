// The commands that do what a player's hands and breath do.

#include "engine/scene/screen.h"
#include "host/common/shake.h"
#include "host/common/volume_key.h"
#include "playtest/playtest.h"
#include "playtest/view.h"
#include "playtest/words.h"

namespace oona::playtest {
namespace {

/// A finger may slide off the screen, but it cannot come down there.
Vec2 LocateOnScreen(const std::string& target) {
  // The places where a finger comes down go through here. The end of a drag and the target of
  // `Move` use `Locate` alone.
  const Vec2 point = Locate(target);
  if (Rect{{0, 0}, Screen::Size()}.Contains(point)) return point;
  throw Refusal("{} is off the screen, at {:.0f},{:.0f}", target, point.x, point.y);
}

// `Down` needs a finger that is up, while `Move` and `Up` need one that is down. The check is made
// as the line is read, so a refusal leaves the touches as they were.
int ReadFinger(Words& words, bool mustBeDown) {
  const int finger = words.Integer("FINGER", 0, 9);
  if (Input::Get().IsDown(finger) == mustBeDown) return finger;
  throw Refusal("finger {} is {}", finger, mustBeDown ? "not down" : "down already");
}

}  // namespace

Playtest::Action Playtest::Tap(Words& words) {
  // The target is located while the line is read, so a bad one is refused before any touch. As the
  // last argument it is a phrase, and a name with spaces needs no quotes.
  return [this, point = LocateOnScreen(words.Phrase("TARGET"))](Answer&) { host->Tap(point); };
}

Playtest::Action Playtest::Hold(Words& words) {
  // Seconds follow the target, so it is a single word here, and a name with spaces must be quoted.
  const Vec2 point = LocateOnScreen(words.Word("TARGET"));
  return [this, point, seconds = words.Seconds()](Answer&) { host->Hold(point, seconds); };
}

Playtest::Action Playtest::Drag(Words& words) {
  const Vec2 from = LocateOnScreen(words.Word("TARGET"));
  // Both ends are fixed before the finger comes down. If the object at the second target moves
  // during the drag, the finger still goes to the old place.
  const Vec2 to = Locate(words.Word("the second TARGET"));
  const float seconds = words.IsAtEnd() ? HeadlessHost::kDragSeconds : words.Seconds();
  return [this, from, to, seconds](Answer&) { host->Drag(from, to, seconds); };
}

Playtest::Action Playtest::Pinch(Words& words) {
  constexpr float kWidest = 10'000;
  const Vec2 center = LocateOnScreen(words.Word("TARGET"));
  const float from = words.Number("FROM", 0, kWidest);
  const float to = words.Number("TO", 0, kWidest);
  return [this, center, from, to](Answer&) { host->Pinch(center, from, to); };
}

Playtest::Action Playtest::Down(Words& words) {
  const int finger = ReadFinger(words, false);
  return [this, finger, point = LocateOnScreen(words.Phrase("TARGET"))](Answer&) { host->Down(finger, point); };
}

Playtest::Action Playtest::Move(Words& words) {
  const int finger = ReadFinger(words, true);
  return [this, finger, point = Locate(words.Phrase("TARGET"))](Answer&) { host->Move(finger, point); };
}

Playtest::Action Playtest::Up(Words& words) {
  return [this, finger = ReadFinger(words, true)](Answer&) { host->Up(finger); };
}

Playtest::Action Playtest::Tilt(Words& words) {
  constexpr float kMostG = 100;
  // Braces evaluate their values from left to right, so X, Y and Z are read in the order of the
  // line. Arguments of a plain function call would have no such order.
  const Vec3 ground{words.Number("X", -kMostG, kMostG), words.Number("Y", -kMostG, kMostG),
                    words.Number("Z", -kMostG, kMostG)};
  // No step is run, and the value stays until the next `tilt`. `Restart` carries it over to the
  // new host.
  return [this, ground](Answer&) { host->motion.acceleration = ground; };
}

Playtest::Action Playtest::Shake(Words& /*words*/) {
  return [this](Answer&) {
    // Each step of the game gets one sample of the shake. The zero afterwards ends it; otherwise
    // the last sample would stay in force.
    for (int step = 0; step < kShakeSteps; ++step) {
      host->motion.userAcceleration = ShakeAcceleration(step);
      host->Step();
    }
    host->motion.userAcceleration = {0, 0, 0};
  };
}

Playtest::Action Playtest::Blow(Words& words) {
  return [this, seconds = words.Seconds()](Answer&) {
    host->microphone.SetBlowing(true);
    host->Wait(seconds);
    host->microphone.SetBlowing(false);
  };
}

Playtest::Action Playtest::PressKey(Words& words) {
  using Press = std::function<void()>;
  // Both helpers only build a press for later. A volume key goes through `PressVolumeKey` instead
  // of the host's `PressKey`, and a step is run after it.
  const auto edit = [this](Key key) -> Press { return [this, key] { host->PressKey(key); }; };
  const auto volume = [this](VolumeKey key) -> Press {
    return [this, key] {
      PressVolumeKey(key);
      host->Step();
    };
  };
  // All five presses are built here and one is picked, but nothing is pressed before the action
  // runs.
  const auto press = words.Choice<Press>({{"back", edit(Key::Back)},
                                          {"volume-up", volume(VolumeKey::Up)},
                                          {"volume-down", volume(VolumeKey::Down)},
                                          {"backspace", edit(Key::Backspace)},
                                          {"enter", edit(Key::Enter)}});
  return [press](Answer&) { press(); };
}

Playtest::Action Playtest::TypeText(Words& words) {
  // Unquoted text is taken with its inner spaces and any `#`: `type a  #1` types "a  #1". A line
  // break needs quotes, as in `"a\nb"`.
  const std::string text = words.Verbatim("TEXT");
  if (!Input::Get().Focus()) throw Refusal("no text field has the focus");
  return [this, text](Answer&) { host->TypeText(text); };
}

}  // namespace oona::playtest
