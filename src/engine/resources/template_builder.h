#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace oona {

class Resources;

/// Turns a template's file into objects: first the whole tree with blank components, then their
/// fields, which may refer to any part of it, and last the checks.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(Resources& resources) : resources(resources) {}

  /// Throws a `ContentError` at the first fault.
  std::unique_ptr<SceneObject> Build(std::string_view path, const Node& namedAt);

 private:
  struct Blank {
    Component* component;
    Node fields;
  };

  void BuildObject(SceneObject& object, const Node& node);
  void AddComponents(SceneObject& object, const std::string& typeName, const Node& node);

  Resources& resources;
  std::vector<Blank> blanks;
};

}  // namespace oona
