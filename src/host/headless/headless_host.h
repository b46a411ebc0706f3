#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/ui/input.h"
#include "host/headless/camera.h"
#include "host/headless/headless_audio.h"
#include "host/headless/headless_devices.h"

namespace oona {

/// An engine with no window and no sound, whose time passes only on request: the host of the tests
/// and of the playtest tool.
class HeadlessHost {
 public:
  explicit HeadlessHost(const EngineOptions& options, DateTime now = DateTime(2026, 1, 5, 9));
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  ~HeadlessHost();

  Engine& GetEngine() { return *engine; }

  void Step(int count = 1);
  void Wait(float seconds);

  // What a player does, through the real input path. Points are on the logical screen.

  /// These three take one step each.
  void Down(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void Up(int finger);
  /// The gestures of one finger use the lowest one that is free.
  void Tap(Vec2 point);
  void Hold(Vec2 point, float seconds);
  /// At an even pace, letting go on arrival: a list coasts on.
  void Drag(Vec2 from, Vec2 to, float seconds = kDragSeconds);
  /// Two fingers left and right of `center`, first `fromDistance` and then `toDistance` apart.
  void Pinch(Vec2 center, float fromDistance, float toDistance);
  void PressKey(Key key);
  void TypeText(std::string text);

  static constexpr float kDragSeconds = 0.3F;

  /// As a window that changes its size; pictures take the new size too.
  void Resize(Pixels window) {
    engine->SetWindowSize(window);
    camera.SetSize(window);
  }

  /// Draws the screen at the window's size.
  Bitmap Capture() { return camera.Capture(); }
  /// The same into a PNG file. Throws when that cannot be written.
  void Shot(const std::string& file) { camera.Save(file); }

  /// Logged errors are in here too.
  Journal journal;
  HeadlessClock clock;
  HeadlessMotion motion;
  HeadlessSystem system{journal};
  HeadlessAds ads;
  HeadlessAnalytics analytics{journal};
  HeadlessNotifier notifier{journal};
  HeadlessAudio audio{journal};
  HeadlessMicrophone microphone;

 private:
  SdlGraphics graphics;
  Camera camera;
  std::unique_ptr<Engine> engine;
};

}  // namespace oona
