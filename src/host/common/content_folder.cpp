/*
 * Finds the content through Linux's link to the running program: /opt/x/bin/game gives
 * /opt/x/share/oona.
 */
#include "host/common/content_folder.h"

#include <filesystem>

namespace oona {

std::string InstalledContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "oona";
}

}  // namespace oona
