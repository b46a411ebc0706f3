#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Each press of the volume-down key silences one noise; the last fires the reaction beside it.
class VolumeOffGame final : public Component {
 public:
  static void Describe(Type<VolumeOffGame>& type);

 private:
  void OnStart() override { StartRoutine(StartVolumeKeyChecker()); }
  Routine StartVolumeKeyChecker();

  Objects noises;
  /// Seconds between two looks at the key; all the presses in between count as one.
  float checkGap = 0.1F;
  size_t noiseCount = 0;
};

}  // namespace oona
