#pragma once

#include <string>

namespace oona {

/// The built content that belongs to this program: ../share/oona from the program's own folder.
std::string InstalledContentFolder();

}  // namespace oona
