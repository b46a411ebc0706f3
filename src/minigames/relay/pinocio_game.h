#pragma once

#include "engine/ui/slider.h"

namespace oona {

/// A slider that switches the television on when it reaches its end.
class PinocioGame final : public Component {
 public:
  static void Describe(Type<PinocioGame>& type);

 private:
  void ChangedSlider();

  Ref<Slider> slider;
  Ref<SceneObject> tvOffObj;
  Ref<SceneObject> tvOnObj;
};

}  // namespace oona
