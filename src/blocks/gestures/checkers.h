#pragma once

#include "blocks/wiring.h"

namespace oona {

class InputField;

/// Reports to the stage whether the player has typed the right answer.
class InputChecker final : public Component {
 public:
  static void Describe(Type<InputChecker>& type);

  void CheckInput();

 private:
  Ref<InputField> inputer;
  std::string correctState;
};

/// Tells a target, on request, whether the pointer is over a certain object.
class RaycastChecker final : public Component {
 public:
  static void Describe(Type<RaycastChecker>& type);

  void CheckRaycast();

 private:
  void Validate(const Validator& check) const override;

  Ref<SceneObject> checkTarget;
  Ref<SceneObject> target;
  std::string methodName;
};

/// A named reference for content; it does nothing.
class ObjectPicker final : public Component {
 public:
  static void Describe(Type<ObjectPicker>& type) { type.Field("findTarget", &ObjectPicker::findTarget); }

 private:
  Ref<SceneObject> findTarget;
};

}  // namespace oona
