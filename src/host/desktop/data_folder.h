#pragma once

#include <string>

namespace oona {

/// The folder of the saves, kept to this one run of the game for as long as the object lives.
class DataFolder {
 public:
  /// Makes the folder if need be; with an empty path, the user's XDG one. Throws a line for the
  /// player when it cannot be written to or another copy of the game has it.
  explicit DataFolder(std::string wanted);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::string& Path() const { return path; }

 private:
  std::string path;
  int lockFile = -1;
};

}  // namespace oona
