#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace oona {

/// Starts other programs and does not wait for them. No shell ever sees their arguments.
class Launcher {
 public:
  /// The first word is the program, looked for on the PATH. False, with a warning, when it cannot start.
  bool Launch(std::vector<std::string> words);
  /// Lays the programs that have ended to rest, and tells how many of them failed.
  int Reap();

 private:
  std::vector<pid_t> children;
};

}  // namespace oona
