#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oona {

/// What the game has done to the world outside, in order: the headless devices write it down here.
class Journal {
 public:
  struct Entry {
    /// "sound", "vibration", "analytics", "reminder", "link" or "error".
    std::string kind;
    std::string name;
    std::vector<std::pair<std::string, std::string>> details;
  };

  void Add(Entry entry) { entries.push_back(std::move(entry)); }

  /// Hands over and forgets every entry.
  std::vector<Entry> Take() { return std::exchange(entries, {}); }

  /// Hands over the names of the entries of one kind, and forgets those entries.
  std::vector<std::string> TakeNames(std::string_view kind) {
    std::vector<std::string> names;
    for (const Entry& entry : entries) {
      if (entry.kind == kind) names.push_back(entry.name);
    }
    std::erase_if(entries, [kind](const Entry& entry) { return entry.kind == kind; });
    return names;
  }

 private:
  std::vector<Entry> entries;
};

}  // namespace oona
