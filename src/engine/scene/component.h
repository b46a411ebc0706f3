#pragma once

#include <exception>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace oona {

/// A behaviour attached to a scene object; it lives exactly as long as that object.
///
/// A component that content may use has a `static void Describe(Type<Self>&)`, which lists the
/// fields that templates set and the methods that messages reach.
class Component : public Referable {
 public:
  ~Component() override;

  SceneObject& Object() const { return *object; }
  const TypeInfo& GetType() const { return *type; }

  /// The component's own switch. A disabled one gets no updates and no pointer events, but its
  /// routines go on and messages still reach it.
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsLive() const { return isEnabled && object->IsActiveInHierarchy(); }

  /// Runs `routine` up to its first wait. It stops when the object is switched off or destroyed; on
  /// an object that is off already it is held unstarted.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops what `handle` holds and starts `routine` in its place.
  void Restart(RoutineHandle& handle, Routine routine);
  /// Lets a stopped routine go on where it stood, with what was left of its wait.
  void ResumeRoutine(const RoutineHandle& handle);
  static void StopRoutine(const RoutineHandle& handle);

  /// Runs a callback of this component, logging whatever it throws.
  template <class Call>
  void Guard(Call&& call) const {
    try {
      call();
    } catch (const std::exception& error) {
      ReportFailure(error);
    }
  }

 protected:
  /// The component has been put on its object, which may be a template's that never runs.
  virtual void OnAttach() {}
  /// Checks, when a template is loaded, what the fields name: methods, states, sounds.
  virtual void Validate(const Validator& /*check*/) const {}

  /// The object is active in the hierarchy for the first time; runs even when disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after the first `OnEnable` has returned and before the first `OnUpdate`.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after an `OnCreate`. Everything destroyed in the same step can still be reached.
  virtual void OnDestroy() {}

  /// The application goes to the background or returns; it quits.
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class TemplateBuilder;

  // A component that overrides neither drops out of that list after one call.
  virtual void OnUpdate() { wantsUpdate = false; }
  virtual void OnLateUpdate() { wantsLateUpdate = false; }

  /// Sends whichever of `OnCreate`, `OnEnable` and `OnDisable` the present state calls for.
  void CatchUp();
  void StopRoutines();
  void ReportFailure(const std::exception& error) const;

  SceneObject* object = nullptr;
  const TypeInfo* type = nullptr;
  std::vector<RoutineHandle> routines;
  bool isEnabled = true;
  bool hasBeenCreated = false;
  bool hasBeenEnabled = false;
  bool hasBeenStarted = false;
  bool isListed = false;
  bool wantsUpdate = true;
  bool wantsLateUpdate = true;
};

}  // namespace oona
