#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace oona {

/// A scene load that is under way.
struct SceneLoad {
  /// Where the progress rests until the scene may be activated.
  static constexpr float kReady = 0.9F;

  float progress = 0;
  bool isDone = false;
  /// While false, the loaded scene waits and the old one plays on.
  bool allowActivation = true;
};

/// The build's scenes and the change between them, which happens at the end of a step.
class Scenes {
 public:
  static Scenes& Get();

  /// The scenes by path, in the order of their build indices.
  void SetList(std::vector<std::string> scenePaths) { paths = std::move(scenePaths); }
  /// By path ("Scenes/GameScene") or name ("GameScene"); -1 for a scene that is not in the build.
  int IndexOf(std::string_view scene) const;
  /// The name of the scene that plays now.
  std::string_view ActiveName() const;

  /// Replaces the scene at the end of this step. A load that is under way is given up.
  void Load(std::string_view scene) { LoadAsync(IndexOf(scene)); }
  /// The same, with a handle through which the caller can watch the load and hold it back.
  std::shared_ptr<SceneLoad> LoadAsync(int index);
  bool IsLoading() const { return pending != nullptr; }

  /// Carries the pending load as far as it may go. Tells whether it put a new scene in place of the old.
  bool Advance();

 private:
  std::vector<std::string> paths;
  int activeIndex = -1;
  int pendingIndex = -1;
  std::shared_ptr<SceneLoad> pending;
};

}  // namespace oona
