#pragma once

#include "blocks/wiring.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace oona {

/// The weightlifter: acts out and reports how the lift ends.
class WeightliftingGame final : public Component {
 public:
  static void Describe(Type<WeightliftingGame>& type);

  void PlayClear() { Finish("Clear", true); }

 private:
  void Validate(const Validator& check) const override;

  void PlayLeftOut() { Finish("LeftOut", false); }
  void PlayRightOut() { Finish("RightOut", false); }
  void Finish(std::string_view state, bool isLifted);

  Ref<Animator> gameAnimator;
};

/// An arm whose muscles swell while it is dragged outwards and down, and shrink the opposite way.
/// At their full size the lift succeeds.
class WeightliftingGameObj final : public Component, public DragHandler {
 public:
  static void Describe(Type<WeightliftingGameObj>& type);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Validate(const Validator& check) const override;
  void OnCreate() override;

  /// Moves every piece a share of the way to these scales of the skins.
  void Approach(Vec2 upSkin, Vec2 downSkin, float share) const;
  void ShowEffort() const;

  Ref<WeightliftingGame> body;
  /// The upper arms: skins and their outlines, index by index. An outline's scale is its skin's plus the offset.
  Objects upSkinObjs;
  Objects upLineObjs;
  Vec2 upSkinMin{1, 1};
  Vec2 upSkinMax{1, 1};
  Vec2 upLineOffset{0, 0};
  /// The forearms likewise.
  Objects downSkinObjs;
  Objects downLineObjs;
  Vec2 downSkinMin{1, 1};
  Vec2 downSkinMax{1, 1};
  Vec2 downLineOffset{0, 0};
  /// Effort lines, which fade in with the growth.
  std::vector<Ref<Image>> decoLineObjs;
  bool isLeftOn = false;

  /// Trails the pointer, so that the drag's direction can be told.
  Vec2 startPos{0, 0};
};

}  // namespace oona
