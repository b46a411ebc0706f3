#pragma once

#include <unordered_map>

#include "engine/core/ref.h"

namespace oona {

/// Pairs each object and component of a tree with its twin in a copy of that tree.
class Relinker {
 public:
  void Add(const Referable& original, Referable& twin) { twins.emplace(&original, &twin); }

  /// The twin of the target, or the target itself when it lies outside the tree.
  RefBase Relink(const RefBase& ref) const {
    const auto twin = twins.find(ref.Target());
    return twin == twins.end() ? ref : RefBase(twin->second);
  }

 private:
  std::unordered_map<const Referable*, Referable*> twins;
};

}  // namespace oona
