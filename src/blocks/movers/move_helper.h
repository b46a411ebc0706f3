#pragma once

#include "stage/input/focus_helper.h"

namespace oona {

/// Glides an object to a marker, with a sound.
class MoveHelper final : public FocusHelper {
 public:
  static void Describe(Type<MoveHelper>& type);

  void Move() override;

 private:
  void OnUpdate() override;
  void MoveByName(const std::string& msg) override;
  /// Starts from where the last inventory item was dropped.
  void MoveFromLastInvenItemPos();

  /// For a clip to set.
  bool isAnimationMoveTrigger = false;
};

/// Puts a mover at a starting point and sets it off.
class MoveHelperPosSetter final : public Component {
 public:
  static void Describe(Type<MoveHelperPosSetter>& type);

 private:
  void StartMoveHelper() { StartFromCopyPos(Object()); }
  void StartMoveHelper_UseLink(const std::string& msg);
  void StartFromCopyPos(SceneObject& mover) const;

  Ref<SceneObject> copyPos;
  Ref<SceneObject> linkedMoveHelper;
};

}  // namespace oona
