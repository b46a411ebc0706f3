#include "host/desktop/launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/log.h"

namespace oona {

void Launcher::Launch(std::vector<std::string> words) {
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::vector<char*> arguments(words.size() + 1, nullptr);
  for (size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    return Log::Warning("cannot start {}: {}", words[0], std::generic_category().message(error));
  }
  children.push_back(child);
}

}  // namespace oona
