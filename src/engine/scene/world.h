#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace oona {

/// Owns every live object and runs the components' callbacks. The engine calls its phases in order.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Get();

  /// The hidden object, as large as the screen, whose children are the roots.
  SceneObject& Top() { return *top; }
  Scheduler& Routines() { return scheduler; }

  void StartComponents();
  void Update();
  void LateUpdate();
  void DestroyDoomed();

  /// Destroys, at once, every root that is not kept across scenes.
  void ClearScene();
  /// Destroys everything at once.
  void Clear();

  void NotifyPause(bool isPaused);
  void NotifyQuit();

  void Enlist(Component& component);
  void Doom(SceneObject& object);

 private:
  void CallEach(bool Component::*wants, void (Component::*callback)());

  Scheduler scheduler;
  std::unique_ptr<SceneObject> top;
  /// Components that may be due a start or an update, in the order they were enabled.
  std::vector<Ref<Component>> listed;
  std::vector<Ref<SceneObject>> doomed;
};

}  // namespace oona
