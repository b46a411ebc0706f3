#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Keeps its object where another is, or level with it along one axis.
class ObjectPositionSyncer final : public Component {
 public:
  static void Describe(Type<ObjectPositionSyncer>& type);

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> targetPos;
  bool isSkipX = false;
  bool isSkipY = false;
};

/// Follows a chain of waypoints as far as they have been switched off, from the last towards the first,
/// which is the goal.
class ObjectTracker final : public Component {
 public:
  static void Describe(Type<ObjectTracker>& type);

 private:
  void Validate(const Validator& check) const override;
  void OnEnable() override;
  Routine Track();
  /// Past the end while the last one is still on.
  size_t WaypointIndex() const;

  Objects detectTargets;
  /// The share of the remaining way that it covers in a frame.
  float speed = 0;
  Ref<SceneObject> target;
  std::string methodName;
  std::string methodValue;
  RoutineHandle coMove;
  bool isEnded = false;
};

}  // namespace oona
