#pragma once

#include "blocks/wiring.h"

namespace oona {

/// Sends a message when its key is fired on its object, or when an object of that name is dropped on it.
class ObjectAction final : public Component {
 public:
  static void Describe(Type<ObjectAction>& type);

  bool SetAction(std::string_view key);
  bool SetAction() { return SetAction(keyID); }
  bool SetAction_Match(SceneObject& key_obj);

  bool IsEnded() const { return isEnded; }
  /// True while the need is *not* met.
  bool IsNeedTargetCheck() const { return !AreAll(needObjects, isNeedActive); }

 private:
  void Validate(const Validator& check) const override;
  bool Answers(std::string_view key) const;
  void Send(const Value& value);

  std::string keyID;
  Ref<SceneObject> target;
  std::string targetMethod;
  std::string methodValue;
  bool isActionEnd = false;
  bool isSendObj = false;
  Objects needObjects;
  bool isNeedActive = false;
  bool isEnded = false;
};

/// Sends a message each time its object is switched on.
class OnAction final : public Component {
 public:
  static void Describe(Type<OnAction>& type);

 private:
  void Validate(const Validator& check) const override;
  void OnEnable() override;

  Ref<SceneObject> target;
  std::string targetMethod;
  std::string methodValue;
  bool isActionEnd = false;
  bool isEnded = false;
};

}  // namespace oona
