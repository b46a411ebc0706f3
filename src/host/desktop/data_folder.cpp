#include "host/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace oona {
namespace {

namespace fs = std::filesystem;

std::string UsersFolder() {
  // The XDG rules have a relative path ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "oona";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/oona";
  throw std::runtime_error("there is no home folder for the save; name one with --data-dir");
}

}  // namespace

DataFolder::DataFolder(std::string wanted) : path(wanted.empty() ? UsersFolder() : std::move(wanted)) {
  std::error_code error;
  fs::create_directories(path, error);
  if (!error) {
    // Not inherited, or a browser opened from the game would keep the lock.
    if (access(path.c_str(), W_OK) == 0) lockFile = open((path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile < 0) error.assign(errno, std::generic_category());
  }
  if (error) throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", path, error.message()));

  // A file system that has no locks is no reason not to play.
  if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lockFile);
    throw std::runtime_error(fmt::format("the game is already running on the data folder {}", path));
  }
}

DataFolder::~DataFolder() { close(lockFile); }

}  // namespace oona
