#pragma once

#include "engine/scene/routine.h"

namespace oona {

/// Brings the save to the current version: it fills a new one and upgrades an old one, a step a frame.
/// Either is one transaction, so a start that is cut short leaves the save as it found it.
class SavePreparation {
 public:
  /// Does not wait at all for a save that is current. When the save had to be replaced, it waits for the
  /// player to read that.
  Routine Run();

  bool IsReady() const { return isReady; }
  bool IsFirstStart() const { return isFirstStart; }
  bool IsUpdated() const { return isUpdated; }
  /// The system has never asked this save's player for a permission.
  bool IsNewToPermissions() const { return isNewToPermissions; }

 private:
  Routine Fill();
  Routine Upgrade(int code);

  bool isReady = false;
  bool isFirstStart = false;
  bool isUpdated = false;
  bool isNewToPermissions = false;
};

}  // namespace oona
