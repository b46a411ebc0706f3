#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_time.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "host/headless/headless_host.h"

namespace oona {

/// A headless engine with the game's components and built content, an empty scene and a data folder
/// of its own. A logged error fails the test unless the test has taken it.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Quits the engine and starts a new one on the same folders, as the next run of the game would.
  void Relaunch();

  /// Makes components that exist only for a test known to templates.
  template <class... Components>
  static void Register() {
    Resources::Get().Types().Add<Components...>();
  }

  /// Adds a file to the content, or hides one of it.
  void WriteContent(const std::string& file, const std::string& text) const;
  /// Loads a template from its text and instantiates it.
  SceneObject& Spawn(const std::string& yaml, SceneObject* parent = nullptr);
  /// What loading that template logs; "" when it loads.
  std::string LoadError(const std::string& yaml);

  /// The first object of that name, active or not. It must exist.
  static SceneObject& Named(std::string_view name);

  template <class T>
  static T& The(std::string_view name) {
    return Named(name).Require<T>();
  }

  void Step(int count = 1) const { host->Step(count); }
  void Wait(float seconds) const { host->Wait(seconds); }

  /// Where a finger goes: a point, or the centre of an object, given as such or by its name or the end of
  /// its path. A name means the first such object that is active. The touch lands on whatever is on top.
  struct Spot {
    Spot(float x, float y) : point(x, y) {}
    Spot(Vec2 point) : point(point) {}
    Spot(const SceneObject& object) : point(object.WorldBounds().Center()) {}
    Spot(const std::string& name);
    Spot(const char* name) : Spot(std::string(name)) {}

    Vec2 point;
  };

  void Down(Spot spot, int finger = 0) const { host->Down(finger, spot.point); }
  void Move(Spot spot, int finger = 0) const { host->Move(finger, spot.point); }
  void Up(int finger = 0) const { host->Up(finger); }
  void Tap(Spot spot) const { host->Tap(spot.point); }
  void Hold(Spot spot, float seconds) const { host->Hold(spot.point, seconds); }
  void Drag(Spot from, Spot to, float seconds = HeadlessHost::kDragSeconds) const {
    host->Drag(from.point, to.point, seconds);
  }
  void Pinch(Spot center, float from, float to) const { host->Pinch(center.point, from, to); }
  void PressKey(Key key) const { host->PressKey(key); }
  void TypeText(std::string text) const { host->TypeText(std::move(text)); }

  std::vector<std::string> TakeErrors() const { return host->journal.TakeNames("error"); }

  std::string dataFolder;
  /// Read by `Relaunch`.
  EngineOptions options;
  std::unique_ptr<HeadlessHost> host;

 private:
  SceneObject* LoadFromText(const std::string& yaml);
  void Launch();
  void Shutdown();

  std::string scratchFolder;
  int templateCount = 0;
};

}  // namespace oona
