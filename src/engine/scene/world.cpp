/*
 * Runs component callbacks from one list and frees doomed objects in a separate step. `CallEach`
 * skips components not yet started, so `StartComponents` has to precede the updates. It also drops
 * the list's empty refs, which the loops dereference unchecked, so it must run again between
 * `DestroyDoomed` and the next update.
 */
#include "engine/scene/world.h"

#include "engine/engine.h"

namespace oona {

World::World() : top(new SceneObject("")) {
  top->isTop = true;
  top->isActiveInHierarchy = true;
  top->SetPivot({0, 0});
}

World::~World() = default;

World& World::Get() { return Engine::Get().GetWorld(); }

// `isListed` mirrors membership in `listed`, so enabling a component twice lists it once.
void World::Enlist(Component& component) {
  if (!std::exchange(component.isListed, true)) listed.emplace_back(component);
}

void World::Doom(SceneObject& object) { doomed.emplace_back(object); }

// The loops over `listed` go by index, as a callback may enable further components.

void World::StartComponents() {
  std::erase_if(listed, [](const Ref<Component>& component) {
    if (!component) return true;
    component->isListed = component->IsLive() && (component->wantsUpdate || component->wantsLateUpdate);
    return !component->isListed;
  });
  // The size is read anew each round, so a component that an `OnStart` enlists is reached in this
  // pass too.
  for (size_t i = 0; i < listed.size(); ++i) {
    Component& component = *listed[i];
    // Marked before the call, so that an `OnStart` that fails is not tried again.
    if (!component.IsLive() || std::exchange(component.hasBeenStarted, true)) continue;
    component.Guard([&] { component.OnStart(); });
  }
}

void World::CallEach(bool Component::*wants, void (Component::*callback)()) {
  for (size_t i = 0; i < listed.size(); ++i) {
    Component& component = *listed[i];
    if (!(component.*wants) || !component.hasBeenStarted || !component.IsLive()) continue;
    component.Guard([&] { (component.*callback)(); });
  }
}

void World::Update() { CallEach(&Component::wantsUpdate, &Component::OnUpdate); }

void World::LateUpdate() { CallEach(&Component::wantsLateUpdate, &Component::OnLateUpdate); }

void World::DestroyDoomed() {
  // Farewells first, which may doom more; nothing is freed until all have been said.
  for (size_t i = 0; i < doomed.size(); ++i) {
    SceneObject& object = *doomed[i];
    object.SetActive(false);
    for (Component* component : object.GetAllInChildren<Component>(true)) {
      // An object may be doomed twice, or along with its parent; the exchange lets each component
      // say farewell once.
      if (std::exchange(component->hasBeenCreated, false)) component->Guard([&] { component->OnDestroy(); });
    }
  }
  // The member is emptied first, so a `Doom` during the deletions goes to a fresh list and not
  // into the one being walked.
  for (const Ref<SceneObject>& ref : std::exchange(doomed, {})) {
    const std::unique_ptr<SceneObject> object(ref.Get());
    if (object) object->Link(nullptr);
  }
}

void World::ClearScene() {
  for (SceneObject* root : top->Children()) {
    if (!root->isPersistent) root->Destroy();
  }
  DestroyDoomed();
}

void World::Clear() {
  ClearScene();
  // A farewell may create new roots, so this repeats until none is left.
  while (!top->Children().empty()) {
    for (SceneObject* root : top->Children()) root->Destroy();
    DestroyDoomed();
  }
}

void World::NotifyPause(bool isPaused) {
  for (Component* component : top->GetAllInChildren<Component>()) {
    component->Guard([&] { component->OnApplicationPause(isPaused); });
  }
}

void World::NotifyQuit() {
  for (Component* component : top->GetAllInChildren<Component>()) {
    component->Guard([&] { component->OnApplicationQuit(); });
  }
}

}  // namespace oona
