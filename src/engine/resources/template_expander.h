#pragma once

#include <algorithm>
#include <string_view>

#include "engine/resources/node.h"

namespace oona {

class Resources;

/// In a template, keys with a capital letter are components and the others belong to the object.
inline bool IsComponentKey(std::string_view key) {
  return std::ranges::any_of(key, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

/// An object's entry with every `use` and `change` in it carried out.
Node ExpandTemplate(const Node& object, Resources& resources);

}  // namespace oona
