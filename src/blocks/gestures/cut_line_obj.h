#pragma once

#include "blocks/wiring.h"
#include "engine/ui/pointer.h"

namespace oona {

class GridImage;

/// A line that is cut by a stroke which begins and ends on it.
class CutLineObj final : public Component, public PressHandler {
 public:
  static void Describe(Type<CutLineObj>& type);

  bool IsCutSuccess(float distance) const;
  void SetCutResult();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnStart() override;

  /// Shown once the line is cut.
  Ref<SceneObject> decoObj;
  Ref<GridImage> gridImg;
  int gridIdxX = 0;
  int gridIdxY = 0;
  float cutDistance = 0;
  bool isEndedSleep = false;

  Grip grip;
  /// Lines cross, so the one on top, which gets the events, answers for all that were under the press.
  std::vector<Ref<CutLineObj>> picks;
};

}  // namespace oona
