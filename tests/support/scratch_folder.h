#pragma once

#include <string>

namespace oona {

/// A new temporary folder that goes, with everything in it, when the object does.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  std::string Path(const std::string& name) const { return root + '/' + name; }
  /// Makes the folders on the way too.
  void Write(const std::string& name, const std::string& text) const;

 private:
  std::string root;
};

}  // namespace oona
