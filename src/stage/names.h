#pragma once

#include <set>
#include <string>

namespace oona {

/// The names of the objects that a check or a drop has found.
using Names = std::set<std::string, std::less<>>;

}  // namespace oona
