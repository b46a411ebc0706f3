/*
 * Spawns programs and keeps their process ids until `Reap` collects them without blocking.
 */
#include "host/desktop/launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/log.h"

namespace oona {

bool Launcher::Launch(std::vector<std::string> words) {
  // The extra null ends the argument list. `words` must hold at least the program's name.
  std::vector<char*> arguments(words.size() + 1, nullptr);
  for (size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    Log::Warning("cannot start {}: {}", words[0], std::generic_category().message(error));
    return false;
  }
  children.push_back(child);
  return true;
}

int Launcher::Reap() {
  int failures = 0;
  std::erase_if(children, [&failures](pid_t child) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == 0) return false;
    // A program killed by a signal counts as failed, as does one that `waitpid` cannot report on.
    if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    return true;
  });
  return failures;
}

}  // namespace oona
