#pragma once

#include "engine/scene/component.h"

namespace oona {

/// The hand of a time bomb's dial: it goes round once, clockwise, while the stage's time runs out.
class BoomNeedleSetter final : public Component {
 private:
  void OnUpdate() override;
};

}  // namespace oona
