#pragma once

#include "blocks/wiring.h"
#include "stage/names.h"

namespace oona {

// A drop takes a component of the same kind on both sides: on the dragged object and on its target.

/// What lies under a drop, topmost first.
using Hits = std::vector<SceneObject*>;

class DropTarget : public Component {
 public:
  static void Describe(Type<DropTarget>& type) { type.Method("CloseTouch", &DropTarget::CloseTouch); }

  bool IsEnded() const { return isEnded; }

 protected:
  bool isEnded = false;

 private:
  void CloseTouch() { TouchSleep(Object()); }
};

/// Switches objects when it is dropped on a partner, or when something is dropped on it.
class CombineAction final : public DropTarget {
 public:
  static void Describe(Type<CombineAction>& type);

  void DropOn(const Hits& hits);
  /// With the names that this object was dropped on, or with none when it is the target.
  void SetAction(const Names* results);
  void PathKeyEventAction(std::string_view path_key) const { FireKeyIfSet(Object(), path_key); }

  const std::string& GetPathKey() const { return pathKey; }
  bool IsReportResult() const { return isCombinedResult; }
  bool IsUseInputPath() const { return isUseInputPathKey; }

 private:
  bool isCombinedEnd = false;
  bool isCombinedResult = false;
  /// Fired on whatever this object is dropped on.
  std::string pathKey;
  /// As a target, it answers to the dropped object's name too.
  bool isUseInputPathKey = false;
  Objects onObjects;
  Objects offObjects;
  Objects needObjects;
  bool isNeedActive = false;
  Objects combinableKeys;
};

/// Fires the name of whatever is dropped on it as an action key.
class MatchAction final : public DropTarget {
 public:
  static void Describe(Type<MatchAction>& type);

  void DropOn(const Hits& hits) const;
  void SetAction(SceneObject* setter);
  bool IsMatchBreak() const { return isMatchBreak; }

 private:
  bool isEventEnd = false;
  /// The drop goes no further down than this target.
  bool isMatchBreak = false;
};

/// Sends whatever is dropped on it to another object.
class EventRelayAction final : public DropTarget {
 public:
  static void Describe(Type<EventRelayAction>& type);

  void DropOn(const Hits& hits) const;
  void SetAction(SceneObject& setter);
  bool IsNeedOnlySelf() const { return isNeedOnlySelf; }

 private:
  void Validate(const Validator& check) const override;

  Ref<SceneObject> target;
  std::string targetMethod;
  bool isEventEnd = false;
  /// Acts only when no other relay lies under the drop.
  bool isNeedOnlySelf = false;
};

}  // namespace oona
