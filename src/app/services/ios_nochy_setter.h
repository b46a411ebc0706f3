#pragma once

#include "engine/scene/component.h"

namespace oona {

/// Moves an element out from under the notch or the home bar. Unless it is a title, it is moved only
/// while its anchored y is 0.
class iOSNochySetter final : public Component {
 public:
  static void Describe(Type<iOSNochySetter>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Routine ShiftLater();
  void Shift();

  bool isTop = false;
  bool isTitle = false;
  /// Shift once, after the first frame, instead of checking every frame.
  bool isDelay = false;
  bool isTitleMoved = false;
};

}  // namespace oona
