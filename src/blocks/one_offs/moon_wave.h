#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Fails the stage, on request, when every one of some items lies in a fail area.
class MoonWaveFailChecker final : public Component {
 public:
  static void Describe(Type<MoonWaveFailChecker>& type);

 private:
  void CheckFail();
  bool IsInFailArea(const SceneObject& item) const;

  /// Told by name, and only where their pictures take input.
  Objects failAreas;
  Objects checkItems;
};

/// Sets a wave off from another object's position.
class MoonWaveSetter final : public Component {
 public:
  static void Describe(Type<MoonWaveSetter>& type);

 private:
  void StartWaveMove();

  Ref<SceneObject> copyPos;
};

}  // namespace oona
