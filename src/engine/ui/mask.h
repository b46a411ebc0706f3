#pragma once

#include "engine/scene/component.h"

namespace oona {

/// While enabled, its object's descendants are drawn and hit only inside the object's rectangle.
class Mask final : public Component {
 private:
  void OnAttach() override { Object().ui.mask = this; }
};

}  // namespace oona
