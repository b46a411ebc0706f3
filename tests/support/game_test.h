#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/app_manager.h"
#include "data/box_manager.h"
#include "support/databases.h"
#include "support/engine_test.h"

namespace oona {

/// The game before its first start, for a test that sets up content or a save first.
class ColdGameTest : public EngineTest {
 protected:
  /// Runs the hub's start-up to its end, analytics included, on a bare "Canvas" with a "Popups" layer,
  /// and empties the journal of all but errors. The first scene to load replaces that canvas.
  void Boot();
  /// Changes scene as the game does, and returns once the new one has had its handshake.
  void EnterScene(Scene scene);
  /// Throws when `seconds` pass without the condition coming true.
  void StepUntil(const std::function<bool()>& condition, float seconds = 10) const;
  /// Taps, and waits for whatever that opens, closes or loads.
  void Press(Spot spot) const;

  /// Runs SQL on the save that there is, behind the game's back.
  void ChangeSave(std::string_view sql) const;
  std::string SaveFile() const { return dataFolder + "/save.db"; }

  static AppManager& Hub() { return AppManager::Instance(); }
  static BoxManager& Box() { return BoxManager::Instance(); }
  static int Catfood() { return Box().GetHavings(HaveID::Catfood); }
  static std::string TextOf(const SceneObject& object);
  /// From the top down.
  static std::vector<std::string> OpenPopups();
  /// How many popups, or other active objects, of that name there are.
  static int CountOf(std::string_view name);
  /// The analytics events since the last call, each as "event" or "event(value, value)". It forgets the
  /// journal's other entries, but for errors.
  std::vector<std::string> TakeAnalytics() const;
};

/// The game as every scene finds it: the hub loaded, a new save filled, and an ad ready everywhere.
class GameTest : public ColdGameTest {
 protected:
  GameTest() { Boot(); }
};

}  // namespace oona
