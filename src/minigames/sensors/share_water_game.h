#pragma once

#include "blocks/wiring.h"

namespace oona {

class PitchAction;
class Text;

/// Three cups that no pouring makes equal. Tilting the phone empties them all, which does.
class ShareWaterGame final : public Component {
 public:
  static void Describe(Type<ShareWaterGame>& type);

 private:
  void Validate(const Validator& check) const override;
  void OnStart() override { StartRoutine(StartSensorChecker()); }
  Routine StartSensorChecker();
  /// Relabels two cups, counted from 1, after `From` has been poured into `To`.
  template <size_t To, size_t From>
  void Pour();

  Ref<PitchAction> sensor;
  Objects emptyObjs;
  Ref<SceneObject> boysObj;
  Objects surpriseObjs;
  std::vector<Ref<Text>> cupTexts;
  float timeGap = 0.1F;
};

}  // namespace oona
