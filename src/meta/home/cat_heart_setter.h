#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace oona {

class Image;

/// The heart on a cat that wants to be stroked. Dragging over it fills a gauge; when that is full the
/// heart bursts and the cat gains affection.
class CatHeartSetter final : public Component, public DragHandler {
 public:
  static void Describe(Type<CatHeartSetter>& type);

  void Init(SceneObject& cat) { base_cat = cat; }
  void AniEnd() const { Object().Destroy(); }

 private:
  void OnUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Switches on one of the three looks.
  void Show(const SceneObject* look) const;
  void SetMoveDistance(float distance);
  /// Whether the affection and the used heart were stored, which happens together or not at all.
  bool GrantReward() const;
  Routine AutoReduce();

  Ref<SceneObject> normal;
  Ref<SceneObject> guage;
  Ref<Image> guageImg;
  Ref<SceneObject> pang;
  /// How far a finger travels on the screen to fill the gauge.
  float needDistance = 0;

  Vec2 memoPos{0, 0};
  float moveDistance = 0;
  /// The travel since the last tick.
  float nextSound = 0;
  Ref<SceneObject> base_cat;
  bool isPressed = false;
  RoutineHandle coAutoReduce;
};

/// Passes the end of the burst's animation on to its heart.
class CatHeartTrigger final : public Component {
 public:
  static void Describe(Type<CatHeartTrigger>& type);

 private:
  void AniEnd() { body->AniEnd(); }

  Ref<CatHeartSetter> body;
};

}  // namespace oona
