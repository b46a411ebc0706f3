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
  void FadeIn() const { SetAlpha(1); }
  void FadeOut() const { SetAlpha(0); }
  void SetFocus(bool isFocus);

 private:
  void OnUpdate() override;

  void SetAlpha(float alpha) const;
  void ClickedMarkObj() { node.Send(); }

  Callback node;
  /// 1 while it grows, -1 while it shrinks, 0 at rest.
  float sizer = 0;
  float sizerSpeed = 0.5F;
};

}  // namespace oona
