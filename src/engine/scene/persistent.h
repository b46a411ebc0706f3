#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace oona {

/// A service with a single instance that lives across scene loads, on an object named
/// `Service::kObjectName`. A second copy destroys its own object.
template <class Service>
class Persistent : public Component {
 public:
  /// The registered service; else one that is in the scene; else a new one.
  static Service& Instance() {
    if (!_instance) {
      const auto existing = World::Get().Top().GetAllInChildren<Service>();
      _instance = existing.empty() ? &SceneObject::Create(Service::kObjectName).template AddComponent<Service>()
                                   : existing.front();
    }
    return *_instance;
  }

  /// The registered service if there is one, for callers that must not bring it into being.
  static Service* Existing() { return _instance; }

 protected:
  /// In place of `OnCreate`, for the one copy that stays.
  virtual void OnRegistered() {}

 private:
  void OnCreate() final {
    auto* self = static_cast<Service*>(this);
    if (_instance && _instance != self) {
      SetEnabled(false);
      return Object().Destroy();
    }
    _instance = self;
    Object().KeepAcrossScenes();
    OnRegistered();
  }

  static inline Ref<Service> _instance;
};

}  // namespace oona
