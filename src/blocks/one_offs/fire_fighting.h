#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace oona {

class Animator;

/// Sets the fire brigade to work, after bringing the burning house back into view.
class FireEngineAction final : public Component {
 public:
  static void Describe(Type<FireEngineAction>& type);

  void SetResultAction();

 private:
  void Validate(const Validator& check) const override;

  /// Centred while the house is in view. The `MoveHelper` beside this component takes it there.
  Ref<SceneObject> pagingPanel;
  Ref<Animator> fireFighter;
  std::vector<Ref<Animator>> fires;
};

/// The place where an extinguisher puts out one fire. Once enough are out, the house burns down after all.
class FireExtChecker final : public Component {
 public:
  static void Describe(Type<FireExtChecker>& type);

  void TurnOff();
  bool IsTurnedOff() const { return isTurnedOff; }

 private:
  void Validate(const Validator& check) const override;

  std::vector<Ref<FireExtChecker>> checkFires;
  int checkCount = 0;
  Ref<Animator> myFire;
  Ref<SceneObject> burnHouseAniObj;
  bool isTurnedOff = false;
};

}  // namespace oona
