#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/node.h"
#include "engine/resources/sprite.h"
#include "engine/scene/type.h"

namespace oona {

/// The content, by resource path: "Prefabs/Game/Game7" is the file Prefabs/Game/Game7.yaml of a
/// content folder. Whatever is loaded is kept.
class Resources {
 public:
  /// A file in an earlier folder hides one of the same name in a later folder.
  explicit Resources(std::vector<std::string> folders);
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  ~Resources();

  static Resources& Get();

  TypeRegistry& Types() { return types; }

  /// An object that never runs, to `Instantiate` from. None when there is no such file, and none
  /// with a logged error when the file is faulty.
  SceneObject* LoadTemplate(std::string_view path);
  /// For one content file that names another: every failure throws a `ContentError`.
  SceneObject& RequireTemplate(std::string_view path, const Node& namedAt);
  /// Drops a template that will not be wanted again for a while: the next load builds it anew. Nothing
  /// may hold on to it, but its copies are their own.
  void ForgetTemplate(std::string_view path);
  const Node& RequireDocument(std::string_view path, const Node& namedAt);

  /// None when the picture is missing or damaged.
  Sprite FindSprite(std::string_view path);
  /// The file that holds a sound.
  std::optional<std::string> FindSound(std::string_view path) const;
  /// The file of that name, extension included. A name cannot lead out of the content.
  std::optional<std::string> FindFile(std::string_view name) const;
  /// All that such a file holds.
  std::optional<std::string> Read(std::string_view name) const;
  /// The resource paths of all files with that extension below `folder`, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  /// One top-level entry of config.yaml; a null node when there is none.
  const Node& Config(std::string_view key);

  /// Logs that the content lacks something that the game cannot do without.
  void ReportDamage(std::string_view what);
  bool IsDamaged() const { return isDamaged; }
  /// For a caller that can do without what it failed to load.
  void ForgetDamage() { isDamaged = false; }

  /// Forgets the parsed files, which no loaded template refers to. A `Config` result does not outlive this.
  void ReleaseUnused() { documents.clear(); }

 private:
  template <class T>
  using ByPath = std::map<std::string, T, std::less<>>;

  std::vector<std::string> folders;
  TypeRegistry types;
  ByPath<Node> documents;
  ByPath<Picture> pictures;
  ByPath<std::unique_ptr<SceneObject>> templates;
  bool isDamaged = false;
};

}  // namespace oona
