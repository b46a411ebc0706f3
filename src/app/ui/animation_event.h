#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace oona {

/// Small jobs for the events of clips and widgets.
class AnimationEvent final : public Component {
 public:
  static void Describe(Type<AnimationEvent>& type);

 private:
  void Destroy();
  void AniResult();
  void ScreenBlock();
  void SetTargetActive(int idx) { SwitchTarget(idx, true); }
  void SetTargetOff(int idx) { SwitchTarget(idx, false); }
  void SelfOff() { Object().SetActive(false); }
  void PlaySFX(const std::string& sound_name);

  void SwitchTarget(int idx, bool active);

  /// The component's own object when there is none.
  Ref<SceneObject> destroyTarget;
  std::vector<Ref<SceneObject>> targets;
};

/// Lets an event hide the image of this object.
class AnimationUtil final : public Component {
 public:
  static void Describe(Type<AnimationUtil>& type) { type.Method("ImageOff", &AnimationUtil::ImageOff); }

 private:
  void ImageOff();
};

/// Lets an event scale another object.
class ScaleSetter final : public Component {
 public:
  static void Describe(Type<ScaleSetter>& type);

 private:
  void SetScale(float scale) { target->SetScale({scale, scale}); }

  Ref<SceneObject> target;
};

}  // namespace oona
