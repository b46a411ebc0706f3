#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace oona {

/// A template that the host shows above the game, whatever the game does meanwhile.
class Overlay {
 public:
  explicit Overlay(std::string_view path) : path(path) {}

  /// False when the template cannot be loaded.
  bool Open();
  void Close();
  bool IsOpen() const { return root != nullptr; }
  /// Puts it back above whatever the game has added since.
  void Raise() const;

  /// A component of the part of that name, which must exist.
  template <class T>
  T& Part(std::string_view name) const {
    const Ref<SceneObject> part = root->FindDescendant(name);
    return part->Require<T>();
  }

 private:
  std::string_view path;
  Ref<SceneObject> root;
};

}  // namespace oona
