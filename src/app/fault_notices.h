#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace oona {

class ToastPopSetter;

/// Tells the player when the machine lets the game down, so that nobody sits before a screen that is
/// stuck or loses progress unawares. What it shows stays above every scene and its input blocks.
class FaultNotices {
 public:
  /// `hub` runs the routines.
  explicit FaultNotices(Component& hub) : hub(hub) {}

  /// Shows the interface text of that key until the player closes it.
  static Routine Tell(std::string text_id);
  /// Tells it, if the content still can, and then ends the run as a failure.
  void GiveUp(std::string text_id);

  /// Tells of damage that the rest of the game is not touched by, and lets the run go on.
  void CarryOn(std::string text_id);

  /// From now on each failure of the save is told.
  void WatchSave();
  /// Once a step: gives up on damaged content, and tells of what the save has failed to store.
  void Watch();

 private:
  void ShowNotSaved();

  Component& hub;
  RoutineHandle coGiveUp;
  std::optional<int> toldSaveFailures;
  Ref<ToastPopSetter> toast;
};

}  // namespace oona
