#pragma once

#include <string_view>

#include "engine/resources/node.h"
#include "engine/scene/value.h"

namespace oona {

/// Checks that what a template names exists. Each failure throws a `ContentError` with the place of
/// the entry being checked.
class Validator {
 public:
  explicit Validator(const Node& where) : where(where) {}

  /// `target` has the method, and the method can take `argument`. Passes when either is unset.
  void Method(const SceneObject* target, std::string_view method, const Value& argument = {}) const;
  /// `object` has an animator with that state. Passes without an object.
  void State(const SceneObject* object, std::string_view state) const;
  /// By resource path.
  void Picture(std::string_view path) const;
  void Sound(std::string_view path) const;

  void That(bool holds, std::string_view complaint) const {
    if (!holds) where.Fail(complaint);
  }

 private:
  const Node& where;
};

}  // namespace oona
