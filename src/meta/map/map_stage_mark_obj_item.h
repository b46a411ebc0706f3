#pragma once

#include <string>
#include <string_view>

#include "engine/scene/message.h"

namespace oona {

/// The pin over a stage's node that says what waits there. On Oona's stage it pulses.
class MapStageMarkObjItem final : public Component {
 public:
  static void Describe(Type<MapStageMarkObjItem>& type);

  void Init(std::string_view id, SceneObject* target, std::string stringCallback);
  void FadeIn() { fade = 1; }
  void FadeOut() { fade = -1; }
  void SetFocus(bool isFocus);

 private:
  void OnUpdate() override;

  void ClickedMarkObj() { node.Send(); }

  Callback node;
  /// What the next step does: 1 shows it, -1 hides it.
  int fade = 0;
  /// 1 while it grows, -1 while it shrinks, 0 at rest.
  float sizer = 0;
  float sizerSpeed = 0.5F;
};

}  // namespace oona
