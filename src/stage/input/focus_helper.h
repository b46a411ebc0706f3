#pragma once

#include "engine/scene/message.h"

namespace oona {

/// Glides an object to a marker and then reports by name.
class FocusHelper : public Component {
 public:
  static void Describe(Type<FocusHelper>& type);

  void Init(SceneObject* newMoveTarget, SceneObject* newToPos);
  void SetCallback(SceneObject* target, std::string stringCallback) { arrival = {target, std::move(stringCallback)}; }
  bool IsMoving() const { return coMove.IsRunning(); }
  /// Sets off for where the marker is now.
  virtual void Move() { Restart(coMove, Glide(toPos->Position())); }

 protected:
  virtual void MoveByName(const std::string& /*msg*/) { Move(); }

  Ref<SceneObject> moveTarget;

 private:
  Routine Glide(Vec2 goal);

  Ref<SceneObject> toPos;
  /// The share of the remaining way that it covers, per second.
  float speed = 0;
  Callback arrival;
  RoutineHandle coMove;
};

}  // namespace oona
