#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace oona {

/// Oona on the map. She is a child of the node that she stands on or walks to.
class OonaSetter final : public Component {
 public:
  static void Describe(Type<OonaSetter>& type);

  /// Puts her on a node at once. Arriving at a node, either way, offers its gift.
  void RefresfPos(SceneObject* target_obj);
  void Move(SceneObject* startObj, SceneObject* endObj);

  /// Idles: "Normal1" a few times, then "Normal2" or "Normal3" once.
  void PlayNormal();
  /// Stamps her feet before a blocked stage.
  void PlayRollFeet();

 private:
  void Validate(const Validator& check) const override;

  Routine Walk();
  void OfferGift() const;
  void PlayIdle(std::string_view state, int passes);

  // Events of her clips.
  void EndNormalAni();
  void PlaySound_RollFeet();

  /// The share of the remaining way that she covers in a step.
  float speed = 0.15F;

  Ref<SceneObject> startTarget;
  Ref<SceneObject> endTarget;
  RoutineHandle coWalk;
  std::string_view normalID;
  int normalRestCount = 0;
};

}  // namespace oona
