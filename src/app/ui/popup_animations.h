#pragma once

#include "app/ui/animation_base.h"
#include "engine/core/curve.h"

namespace oona {

class CanvasGroup;
class Text;
class UI_PopupBehaviour;

using PopupAnimation = AnimationBase<UI_PopupBehaviour>;

/// A scale that changes along a curve of its own on each axis, which is what makes it wobble.
struct ScaleTween {
  Vec2 scaleFrom{1, 1};
  Vec2 scaleTo{1, 1};
  Curve scaleXCurve;
  Curve scaleYCurve;

  static void Describe(Type<ScaleTween>& type);
  Vec2 ScaleAt(float progress) const;
};

/// Fades a popup's blackout and fades, turns and scales its panel.
class UIAnimation_ShowPopup : public PopupAnimation, public ScaleTween {
 public:
  static void Describe(Type<UIAnimation_ShowPopup>& type);

 private:
  void Pose(float progress) override;

  float blackoutAlphaFrom = 0;
  float blackoutAlphaTo = 1;
  Curve blackoutAlphaCurve;
  float alphaFrom = 1;
  float alphaTo = 1;
  Curve alphaCurve;
  float rotationFrom = 0;
  float rotationTo = 0;
  Curve rotationCurve;
};

/// The same movement with the values for leaving.
class UIAnimation_HidePopup final : public UIAnimation_ShowPopup {
 public:
  static void Describe(Type<UIAnimation_HidePopup>& type);

 private:
  Routine PlayRoutine() override;

  bool deactiveAfterAnim = false;
};

/// Scales the label of a countdown.
class UIAnimation_Countdown final : public PopupAnimation, public ScaleTween {
 public:
  static void Describe(Type<UIAnimation_Countdown>& type);

 private:
  void Pose(float progress) override;

  Ref<Text> countdownText;
};

/// Fades a group and lets it drift from where it stood when first played.
class UIAnimation_DecreaseEffect final : public PopupAnimation {
 public:
  static void Describe(Type<UIAnimation_DecreaseEffect>& type);

 private:
  void Pose(float progress) override;

  Ref<CanvasGroup> target;
  float alphaFrom = 1;
  float alphaTo = 0;
  Vec2 positionOffset{0, 0};
  float rotationOffset = 0;
  Vec2 scaleOffset{0, 0};
  Curve alphaCurve;
  Curve positionXCurve;
  Curve positionYCurve;
  Curve rotationCurve;
  Curve scaleXCurve;
  Curve scaleYCurve;

  bool isInited = false;
  Vec2 startPosition{0, 0};
  float startRotation = 0;
  Vec2 startScale{1, 1};
};

}  // namespace oona
