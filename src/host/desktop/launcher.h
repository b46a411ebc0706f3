#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace oona {

/// Starts other programs and does not wait for them. No shell ever sees their arguments.
class Launcher {
 public:
  /// The first word is the program, looked for on the PATH. A failure is logged as a warning.
  void Launch(std::vector<std::string> words);

 private:
  std::vector<pid_t> children;
};

}  // namespace oona
