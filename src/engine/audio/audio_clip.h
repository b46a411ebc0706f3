#pragma once

#include <string>
#include <string_view>

namespace oona {

class Node;

/// Names a sound of the content, or none.
struct AudioClip {
  /// By resource path: "Sounds/SFX/2. touch". None when there is no such sound.
  static AudioClip Find(std::string_view path);

  explicit operator bool() const { return !file.empty(); }

  std::string file;
};

void Parse(AudioClip& value, const Node& node);

}  // namespace oona
