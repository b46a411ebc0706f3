/*
 * Makes a uniquely named folder under the system's temporary directory, writes text files into it,
 * and deletes the whole tree in the destructor.
 */
#include "support/scratch_folder.h"

#include <filesystem>
#include <fstream>

namespace oona {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : root(fs::temp_directory_path() / "oona-test-XXXXXX") {
  // mkdtemp fills in the X's within root itself, so Path works from the real name.
  if (!mkdtemp(root.data())) throw std::runtime_error("cannot make a scratch folder");
}

ScratchFolder::~ScratchFolder() { fs::remove_all(root); }

void ScratchFolder::Write(const std::string& name, const std::string& text) const {
  const fs::path path = Path(name);
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

}  // namespace oona
