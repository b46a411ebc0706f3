#pragma once

#include <string_view>

#include "engine/resources/node.h"

namespace oona {

class Resources;

/// In a template, capitalised keys are components and the others belong to the object.
inline bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

/// An object's entry with every `use` and `change` in it carried out.
Node ExpandTemplate(const Node& object, Resources& resources);

}  // namespace oona
