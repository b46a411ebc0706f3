#pragma once

#include "blocks/wiring.h"

namespace oona {

class PlayAction;

/// The reaction to one action key: it switches objects, starts players, and passes the key on to the
/// `ObjectAction`s beside it.
class EventTargetAction final : public Component {
 public:
  static void Describe(Type<EventTargetAction>& type);

  /// False when the key is another or the reaction has ended.
  bool SetAction(std::string_view key);
  bool SetAction() { return SetAction(keyID); }

  bool IsEnded() const { return isEnded; }
  /// True while the need is *not* met. Only the slide gesture asks.
  bool IsNeedTargetCheck() const { return IsNeedTargetCheck(keyID); }
  bool IsNeedTargetCheck(std::string_view key) const { return key == keyID && !AreAll(needObjects, isNeedActive); }

 private:
  void Validate(const Validator& check) const override;
  void SetEventAction(std::string_view key) { SetAction(key); }
  void SwitchOn(SceneObject& object) const;

  std::string keyID;
  bool isActionEnd = false;
  bool isActiveImage = false;
  bool isScreenBlock = false;
  Objects onObjects;
  Objects offObjects;
  std::vector<Ref<PlayAction>> playObjects;
  Objects needObjects;
  bool isNeedActive = false;
  bool isEnded = false;
};

}  // namespace oona
