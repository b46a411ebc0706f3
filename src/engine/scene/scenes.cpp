/*
 * Holds at most one pending scene change and carries it out in Advance. LoadAsync merely notes the
 * index; Advance loads the template, rests while activation is held back, then clears the old
 * scene and instantiates the new one.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace oona {
namespace {

// Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
std::string_view NameIn(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

Scenes& Scenes::Get() { return Engine::Get().GetScenes(); }

int Scenes::IndexOf(std::string_view scene) const {
  for (int index = 0; index < std::ssize(paths); ++index) {
    if (paths[index] == scene || NameIn(paths[index]) == scene) return index;
  }
  return -1;
}

std::string_view Scenes::ActiveName() const { return activeIndex < 0 ? "" : NameIn(paths[activeIndex]); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
  // Releases whoever still watches the load that is given up.
  if (pending) pending->isDone = true;
  pending = std::make_shared<SceneLoad>();
  pendingIndex = index;
  return pending;
}

bool Scenes::Advance() {
  if (!pending) return false;
  const bool isListed = pendingIndex >= 0 && pendingIndex < std::ssize(paths);
  const SceneObject* scene = isListed ? Resources::Get().LoadTemplate(paths[pendingIndex]) : nullptr;
  pending->progress = SceneLoad::kReady;
  // A failed load does not wait for permission: it falls through, is marked done and gets
  // reported.
  if (scene && !pending->allowActivation) return false;

  *std::exchange(pending, nullptr) = {.progress = 1, .isDone = true};
  if (!scene) {
    Resources::Get().ReportDamage(
        fmt::format("cannot load the scene {}", isListed ? paths[pendingIndex] : "that was asked for"));
    return false;
  }
  activeIndex = pendingIndex;
  World::Get().ClearScene();
  Resources::Get().ReleaseUnused();
  // Moved to the front so that roots kept from before are drawn on top of the new scene.
  scene->Instantiate().SetAsFirstSibling();
  return true;
}

}  // namespace oona
