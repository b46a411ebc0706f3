#pragma once

#include <map>

#include "engine/scene/component.h"

namespace oona {

using ClearTargets = std::map<std::string, Ref<SceneObject>, std::less<>>;

/// On a stage's root: the objects that its game's rules look at.
class ClearTargetSetter final : public Component {
 public:
  static void Describe(Type<ClearTargetSetter>& type);

  ClearTargets GetClearTarget() const;

 private:
  void Validate(const Validator& check) const override;

  std::vector<Ref<SceneObject>> checkObjects;
};

/// Reports a fixed result to the stage when content calls it.
class CustomResultTrigger final : public Component {
 public:
  static void Describe(Type<CustomResultTrigger>& type);

 private:
  void SetResult();

  bool isSuccess = false;
};

}  // namespace oona
